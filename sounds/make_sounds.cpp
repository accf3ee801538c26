// Writes the match sounds shipped beside the program into the folder given: a start
// whistle, an end whistle (two short blasts and a long one) and a gong. Every sample is
// computed here, so the sounds are our own and the same at every build.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Mono 16-bit PCM: the 44-byte RIFF header, then the samples, little-endian.
bool writeWav(const std::string& path, const Samples& samples)
{
    std::vector<unsigned char> bytes;
    const auto put32 = [&bytes](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    };
    const auto put16 = [&bytes](std::uint16_t v) {
        bytes.push_back(static_cast<unsigned char>(v & 0xFF));
        bytes.push_back(static_cast<unsigned char>(v >> 8));
    };
    const auto text = [&bytes](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    text("RIFF");
    put32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    text("data");
    put32(dataBytes);
    for (double s : samples) {
        const double clamped = std::fmax(-1.0, std::fmin(1.0, s));
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0))));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Soft edges, so no blast starts or ends with a click.
double edge(double t, double length, double attack, double release)
{
    if (t < attack)
        return t / attack;
    if (t > length - release)
        return std::fmax(0.0, (length - t) / release);
    return 1.0;
}

// A referee's whistle: a high tone that the rolling pea makes warble and flutter.
void whistle(Samples& out, double seconds)
{
    const int n = static_cast<int>(seconds * rate);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double trill = std::sin(2 * pi * 27.0 * t);
        phase += 2 * pi * (2900.0 + 220.0 * trill) / rate;
        const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase) + 0.08 * std::sin(3 * phase);
        out.push_back(0.55 * edge(t, seconds, 0.015, 0.05) * (0.8 + 0.2 * trill) * tone);
    }
}

void pause(Samples& out, double seconds)
{
    out.insert(out.end(), static_cast<size_t>(seconds * rate), 0.0);
}

// A struck gong: inharmonic partials that die away, the higher ones sooner.
Samples gong()
{
    struct Partial { double ratio, level, decay; };
    const Partial partials[] = {{1.0, 1.0, 0.9}, {1.51, 0.6, 1.3}, {2.23, 0.45, 1.8},
                                {2.94, 0.3, 2.6}, {4.12, 0.2, 3.5}};
    const double base = 180.0, seconds = 2.5;
    Samples out;
    const int n = static_cast<int>(seconds * rate);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        double s = 0.0;
        for (const Partial& p : partials)
            s += p.level * std::exp(-p.decay * t) * std::sin(2 * pi * base * p.ratio * t);
        out.push_back(0.3 * edge(t, seconds, 0.004, 0.3) * s);
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";

    Samples start;
    whistle(start, 0.9);

    Samples end;
    whistle(end, 0.25);
    pause(end, 0.12);
    whistle(end, 0.25);
    pause(end, 0.12);
    whistle(end, 1.1);

    const bool written = writeWav(folder + "Anpfiff.wav", start) && writeWav(folder + "Abpfiff.wav", end) &&
                         writeWav(folder + "Gong.wav", gong());
    if (!written) {
        std::fprintf(stderr, "make_sounds: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
