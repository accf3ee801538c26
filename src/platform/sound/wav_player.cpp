// The sound player, a module of its own: the multimedia libraries and the audio system
// behind them are loaded when the program plays its first sound, not at every start.
#include "platform/services.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace {

class WavPlayer : public platform::SoundService {
public:
    bool play(const QString& path) override
    {
        if (!QFileInfo::exists(path))
            return false;
        effect.stop();
        effect.setSource(QUrl::fromLocalFile(path));
        effect.play();
        return true;
    }

private:
    QSoundEffect effect;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundService* turnier_sound_create()
{
    return new WavPlayer;
}
