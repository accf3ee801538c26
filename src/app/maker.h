#pragma once
// The maker's addresses; set at build time (cmake -DTURNIER_HOMEPAGE=...).
#include <QString>

#ifndef TURNIER_HOMEPAGE
#define TURNIER_HOMEPAGE "https://example.org/"
#endif

inline QString makerHomepage() { return QStringLiteral(TURNIER_HOMEPAGE); }
inline const QString MakerName = QStringLiteral("Zarpel Software (Beispiel)");
