// Renders the game's sound clips from the recipes in recipes.csv and the melody from music.csv,
// and writes the sound database that maps every sound name to its clip. Output is 16-bit mono
// WAV at 44.1 kHz. Everything is deterministic: noise comes from a generator seeded by the
// sound's name, so the same recipes always give the same bytes.
//
// usage: SoundSynth <recipes.csv> <music.csv> <sounds dir> <database file>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Oscillators, filter and WAV header all use this one rate, so they can't drift apart.
constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;
constexpr double EffectPeak = 0.78; // every effect is normalised to this peak
constexpr double MusicPeak = 0.62;  // the melody sits under the effects

// One voice of a sound. Start, Length and Attack are in seconds, frequencies and cutoffs in hertz.
// Decay has no unit: it is the exponent reached at the end of the layer, so the same value falls
// more slowly in a longer layer. The start and end pairs are swept over the layer's whole length.
struct Layer {
    double Start = 0, Length = 0;
    std::string Wave;
    double FreqStart = 0, FreqEnd = 0;
    double Attack = 0, Decay = 0, Gain = 0;
    std::string Filter;
    double CutoffStart = 0, CutoffEnd = 0, Resonance = 0.7;
    double VibratoHz = 0, VibratoSemitones = 0;
};

// Small xorshift: the same seed always yields the same noise.
class Noise {
public:
    // A xorshift state of zero would stay zero for good, so that seed is replaced.
    explicit Noise(uint64_t seed) : _state(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        // The top 53 bits fill a double exactly, giving 0 up to but not including 1, which is then
        // stretched to -1 up to 1. A value of 2^52 gives 0.5 and so 0.
        return static_cast<double>(_state >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

private:
    uint64_t _state;
};

// Topology-preserving state-variable filter; cutoff may change every sample.
class StateVariableFilter {
public:
    // Takes one sample and keeps two integrator states for the next, so each signal needs its own
    // filter and its samples in order.
    double Process(double input, double cutoff, double resonance, const std::string& mode) {
        // The tangent grows without bound towards half the sample rate, so the cutoff is held
        // between 20 and 19845 Hz.
        const double g = std::tan(Pi * std::clamp(cutoff, 20.0, SampleRate * 0.45) / SampleRate);
        const double k = 1.0 / std::max(resonance, 0.1);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = input - _ic2;
        const double v1 = a1 * _ic1 + a2 * v3;
        const double v2 = _ic2 + a2 * _ic1 + a3 * v3;
        // Both states are moved on before the mode is looked at, so the three outputs come from
        // the same step.
        _ic1 = 2 * v1 - _ic1;
        _ic2 = 2 * v2 - _ic2;
        if (mode == "lowpass") return v2;
        if (mode == "bandpass") return v1;
        if (mode == "highpass") return input - k * v1 - v2;
        throw std::invalid_argument("filter");
    }

private:
    double _ic1 = 0, _ic2 = 0;
};

// The noise of a sound hangs on its name alone, so renaming a sound changes its noise. Reading
// bytes as unsigned gives the same hash whether or not the platform's char is signed.
uint64_t Seed(const std::string& name) {
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// Phase counts whole cycles, not radians, and only its fraction matters. The triangle runs from -1
// at 0 to 1 at 0.5 and back. Noise ignores the phase and draws from the shared generator, so each
// such sample shifts what later layers get.
double Oscillator(const std::string& wave, double phase, Noise& noise) {
    const double p = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2 * Pi * p);
    if (wave == "triangle") return 1.0 - 4.0 * std::abs(p - 0.5);
    if (wave == "square") return p < 0.5 ? 1.0 : -1.0;
    if (wave == "saw") return 2.0 * p - 1.0;
    if (wave == "noise") return noise.Next();
    throw std::invalid_argument("wave " + wave);
}

// Linear attack, then an exponential fall whose speed is Decay; a few ms fade out avoid clicks.
double Envelope(const Layer& layer, double t) {
    // An attack of 0 never reaches this division, because t is never below 0.
    if (t < layer.Attack) return t / layer.Attack;
    const double rest = std::max(layer.Length - layer.Attack, 1e-6);
    const double x = (t - layer.Attack) / rest;
    // Falls from 1 to 0 over the last 4 ms; 2 ms before the end it is 0.5.
    const double tail = std::min(1.0, (layer.Length - t) / 0.004);
    // With a length of 0.5, an attack of 0.1 and a decay of 3, t = 0.3 is halfway through the
    // fall: exp(-1.5), about 0.22.
    return std::exp(-layer.Decay * x) * std::max(tail, 0.0);
}

// Moves by equal ratios, which the ear hears as an even glide: from 100 to 400 the middle is 200,
// not 250. A ratio needs both ends above zero, so otherwise the change is linear; layers with
// frequency 0 rely on that.
double Sweep(double from, double to, double x) {
    if (from <= 0 || to <= 0) return from + (to - from) * x;
    return from * std::pow(to / from, x);
}

// Adds one layer to what is already in the buffer, starting with a fresh phase and filter. Without
// wrap the buffer grows to fit the layer that ends last. With wrap it must already have its final
// length and not be empty, because that length is the divisor: in a loop of 1000 samples, position
// 1002 lands on 2.
void Render(const Layer& layer, std::vector<double>& out, Noise& noise, bool wrap) {
    StateVariableFilter filter;
    double phase = 0;
    const long first = std::lround(layer.Start * SampleRate);
    const long count = std::lround(layer.Length * SampleRate);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double x = t / layer.Length;
        double freq = Sweep(layer.FreqStart, layer.FreqEnd, x);
        // Twelve semitones double the frequency, so a depth of 12 swings between half and twice
        // the pitch.
        if (layer.VibratoHz > 0) freq *= std::pow(2.0, layer.VibratoSemitones / 12.0 * std::sin(2 * Pi * layer.VibratoHz * t));
        // The phase is summed up step by step. Multiplying the current frequency by t would make
        // the wave jump whenever a sweep or vibrato changes it.
        phase += freq / SampleRate;
        double s = Oscillator(layer.Wave, phase, noise);
        if (!layer.Filter.empty() && layer.Filter != "none")
            s = filter.Process(s, Sweep(layer.CutoffStart, layer.CutoffEnd, x), layer.Resonance, layer.Filter);
        long at = first + i;
        if (wrap)
            at %= static_cast<long>(out.size()); // a loop: what rings past the end starts it
        else if (at >= static_cast<long>(out.size()))
            out.resize(at + 1, 0.0);
        out[at] += s * Envelope(layer, t) * layer.Gain;
    }
}

// Scales quiet sounds up as well as loud ones down: a highest value of 2.0 and a peak of 0.78 give
// a factor of 0.39. An empty or all-zero buffer has nothing to scale by and is an error.
void Normalise(std::vector<double>& samples, double peak) {
    double max = 0;
    for (double s : samples) max = std::max(max, std::abs(s));
    if (max <= 0) throw std::runtime_error("silent sound");
    for (double& s : samples) s *= peak / max;
}

void WriteWav(const std::filesystem::path& file, const std::vector<double>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    // Bytes go out lowest first, as WAV wants them, whatever the byte order of the machine.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk and 8
    // for the data chunk's head. 1000 samples give 2000 bytes of data and 2036 here.
    u32(36 + bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    // Format 1 is plain PCM, followed by one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample. The byte fields follow from 16-bit mono and must change
    // along with it.
    u16(1);
    u16(1);
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    // Clamping comes first, as a value beyond 16 bits would wrap round into a loud click. Going
    // through the signed type keeps the bit pattern of negative samples: -0.5 becomes -16384.
    for (double s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0))));
}

// There is no quoting, so a comma always separates, even in a note.
std::vector<std::string> SplitCsvLine(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) fields.push_back(field);
    // Reading up to commas yields no field after a final one, so "a,b," would give two fields
    // instead of three.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    for (auto& f : fields) {
        // A field of blanks only is erased whole here, and the next line then has nothing to cut:
        // npos + 1 is 0. Removing the carriage return lets files with Windows line ends through.
        f.erase(0, f.find_first_not_of(" \t\r"));
        f.erase(f.find_last_not_of(" \t\r") + 1);
    }
    return fields;
}

// Rows of a table: comments (#) and the header line are skipped; each row keeps its line number.
std::vector<std::pair<int, std::vector<std::string>>> ReadTable(const std::string& file, size_t columns) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    std::string line;
    bool header = true;
    // Skipped lines are counted too, so the number in an error matches the editor's.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') continue;
        // The first line that is neither blank nor a comment is dropped unread, so a table without
        // a header would lose its first row.
        if (header) {
            header = false;
            continue;
        }
        auto fields = SplitCsvLine(line);
        // Callers index the fields without checking, so a row of any other width must not get past
        // here.
        if (fields.size() != columns)
            throw std::runtime_error(file + ":" + std::to_string(number) + ": expected " + std::to_string(columns) + " fields");
        rows.emplace_back(number, std::move(fields));
    }
    return rows;
}

// Accepts the text only if all of it is a number: "12ms" stops after two of its four characters
// and is refused. Every failure, an empty field included, leaves as one error naming the file and
// line.
double Number(const std::string& text, const std::string& where) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        if (used != text.size()) throw std::invalid_argument(text);
        return value;
    } catch (const std::exception&) {
        throw std::runtime_error(where + ": not a number: '" + text + "'");
    }
}

// Rows with the same name become layers of one sound, in file order, and need not be adjacent. The
// length must be positive because rendering divides by it.
std::map<std::string, std::vector<Layer>> ReadRecipes(const std::string& file) {
    std::map<std::string, std::vector<Layer>> sounds;
    for (const auto& [line, f] : ReadTable(file, 16)) {
        const std::string where = file + ":" + std::to_string(line);
        Layer layer;
        layer.Start = Number(f[1], where);
        layer.Length = Number(f[2], where);
        layer.Wave = f[3];
        layer.FreqStart = Number(f[4], where);
        layer.FreqEnd = Number(f[5], where);
        layer.Attack = Number(f[6], where);
        layer.Decay = Number(f[7], where);
        layer.Gain = Number(f[8], where);
        layer.Filter = f[9];
        layer.CutoffStart = Number(f[10], where);
        layer.CutoffEnd = Number(f[11], where);
        layer.Resonance = Number(f[12], where);
        layer.VibratoHz = Number(f[13], where);
        layer.VibratoSemitones = Number(f[14], where);
        // f[15] is a free note for the reader
        if (layer.Length <= 0 || layer.Attack < 0 || layer.Attack >= layer.Length)
            throw std::runtime_error(where + ": length must be positive and attack shorter than it");
        sounds[f[0]].push_back(layer);
    }
    return sounds;
}

// Takes a letter, an optional # or b, and an octave. Notes are counted in semitones with A4 as 69:
// A4 gives 9 + 60 - 69 = 0 and so 440 Hz, C4 gives -9 and about 261.6 Hz. Cb4 counts from -1 and
// comes out as B3, as it should.
double NoteFrequency(const std::string& note, const std::string& where) {
    static const std::map<char, int> steps{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (note.size() < 2 || !steps.count(note[0])) throw std::runtime_error(where + ": bad note " + note);
    int semitone = steps.at(note[0]);
    size_t i = 1;
    if (note[i] == '#') {
        ++semitone;
        ++i;
    } else if (note[i] == 'b') {
        --semitone;
        ++i;
    }
    // A note that ends after its sharp or flat leaves an empty text here, which is refused as not
    // a number.
    const int octave = static_cast<int>(Number(note.substr(i), where));
    return 440.0 * std::pow(2.0, (semitone + 12 * (octave + 1) - 69) / 12.0);
}

// The melody's instruments, each a small stack of layers around one note.
std::vector<Layer> Instrument(const std::string& name, double start, double length, double freq) {
    // Start and length come from the note, so every layer of an instrument sounds for the same
    // time. The pitch is constant unless the caller changes FreqEnd afterwards.
    auto layer = [&](std::string wave, double f, double attack, double decay, double gain, std::string filter = "none",
                     double c0 = 0, double c1 = 0, double q = 0.7) {
        Layer l;
        l.Start = start;
        l.Length = length;
        l.Wave = std::move(wave);
        l.FreqStart = l.FreqEnd = f;
        l.Attack = attack;
        l.Decay = decay;
        l.Gain = gain;
        l.Filter = std::move(filter);
        l.CutoffStart = c0;
        l.CutoffEnd = c1;
        l.Resonance = q;
        return l;
    };
    // Two saws 0.3 % below and above the note beat slowly against each other: at 440 Hz they are
    // 2.64 Hz apart. The attack is a share of the length, so long notes swell more slowly.
    if (name == "pad")
        return {layer("saw", freq * 0.997, length * 0.3, 1.2, 0.10, "lowpass", 900, 500),
                layer("saw", freq * 1.003, length * 0.3, 1.2, 0.10, "lowpass", 900, 500)};
    if (name == "bass") return {layer("triangle", freq, 0.01, 2.5, 0.55), layer("sine", freq * 2, 0.01, 4.0, 0.12)};
    if (name == "pluck")
        return {layer("square", freq, 0.005, 5.0, 0.16, "lowpass", 3200, 700), layer("sine", freq, 0.005, 3.5, 0.22)};
    if (name == "bell") return {layer("sine", freq, 0.004, 4.0, 0.16), layer("sine", freq * 2.76, 0.004, 7.0, 0.05)};
    if (name == "kick") {
        // The note's frequency is ignored; the drop from 110 to 42 Hz makes the thump.
        Layer l = layer("sine", 110, 0.003, 6.0, 0.7);
        l.FreqEnd = 42;
        return {l};
    }
    if (name == "hat") return {layer("noise", 0, 0.002, 9.0, 0.10, "highpass", 7000, 7000)};
    throw std::invalid_argument("instrument " + name);
}

// Collects the layers of all notes first and renders them afterwards, since the loop's length must
// be known before notes can wrap round its end.
std::vector<double> RenderMusic(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file);
    double bpm = 0, beats = 0;
    std::vector<Layer> layers;
    for (const auto& [line, f] : ReadTable(file, 4)) {
        const std::string where = file + ":" + std::to_string(line);
        // Gives the speed and the loop's length in beats. It has to fill four fields like any
        // other row.
        if (f[0] == "tempo") {
            bpm = Number(f[1], where);
            beats = Number(f[2], where);
            continue;
        }
        if (bpm <= 0) throw std::runtime_error(where + ": the tempo row must come first");
        // Starts and lengths are in beats: at 120 per minute a beat is 0.5 s, so a note at beat 4
        // starts at 2 s.
        const double beat = 60.0 / bpm;
        std::stringstream notes(f[3]);
        std::string note;
        // Several notes in one cell form a chord with the same start and length. A kick or hat
        // needs some word here to sound at all, but what it says is not read.
        while (notes >> note) {
            const double freq = (f[0] == "kick" || f[0] == "hat") ? 0 : NoteFrequency(note, where);
            for (auto& layer : Instrument(f[0], Number(f[1], where) * beat, Number(f[2], where) * beat, freq))
                layers.push_back(layer);
        }
    }
    if (beats <= 0) throw std::runtime_error(file + ": no tempo row");
    // 32 beats at 120 per minute are 16 s, or 705600 samples.
    std::vector<double> samples(static_cast<size_t>(std::lround(beats * 60.0 / bpm * SampleRate)), 0.0);
    // One generator serves all layers, so moving a row with noise changes the noise of others.
    Noise noise(Seed("music"));
    for (const auto& layer : layers) Render(layer, samples, noise, true);
    Normalise(samples, MusicPeak);
    return samples;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: SoundSynth <recipes.csv> <music.csv> <sounds dir> <database file>\n";
        return 2;
    }
    try {
        const std::filesystem::path soundsDir = argv[3];
        std::filesystem::create_directories(soundsDir);
        const auto recipes = ReadRecipes(argv[1]);
        std::vector<std::string> names;
        for (const auto& [name, layers] : recipes) {
            // Each sound has its own generator, so adding or changing one recipe leaves the clips
            // of the others as they were.
            Noise noise(Seed(name));
            std::vector<double> samples;
            for (const auto& layer : layers) Render(layer, samples, noise, false);
            Normalise(samples, EffectPeak);
            WriteWav(soundsDir / (name + ".wav"), samples);
            names.push_back(name);
        }
        // The name "music" is reserved for the melody: an effect called that would have its clip
        // replaced here and be listed twice.
        WriteWav(soundsDir / "music.wav", RenderMusic(argv[2]));
        names.push_back("music");
        std::sort(names.begin(), names.end());

        // The database names each clip by its resource path, like every other resource.
        std::ofstream db(argv[4]);
        if (!db) throw std::runtime_error(std::string("cannot write ") + argv[4]);
        db << "name,clip\n";
        // Only the last part of the path is used: "assets/sounds" gives clips such as
        // "sounds/music", without the .wav ending. The folder must be passed without a trailing
        // slash, which would make this part empty.
        const std::string folder = soundsDir.filename().string();
        for (const auto& name : names) db << name << ',' << folder << '/' << name << '\n';
        std::cout << "sounds: " << names.size() << " clips\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "sounds: " << e.what() << '\n';
        return 1;
    }
}
