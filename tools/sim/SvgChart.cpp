/*
 * Draws one stacked bar per level, with playing time at the bottom and the two kinds of waiting
 * above it, plus a line for the share of waiting. Draw first fixes the scale from the longest
 * time, then writes the SVG text from back to front, because later elements cover earlier ones.
 * Two scales share the plot area: y maps seconds to the left axis and yShare maps 0 to 1 to the
 * right one. Levels appear in the order given. WriteFile puts the same text into a file.
 */
#include "SvgChart.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace Sim {

namespace {

// The four margins leave a plot of 950 by 394, with its base line at y = 490. The title, the
// subtitle and the legend sit at fixed heights inside the top margin, so Top cannot shrink without
// moving them.
constexpr double Width = 1100;
constexpr double Height = 560;
constexpr double Left = 80;
constexpr double Right = 70;
constexpr double Top = 96;
constexpr double Bottom = 70;

constexpr const char* Background = "#1F2A24";
constexpr const char* Text = "#F2E6C9";
constexpr const char* Grid = "#3A4A40";
constexpr const char* Played = "#7E9E6A";
constexpr const char* WaitedEnergy = "#3FB6D8";
constexpr const char* WaitedRecharge = "#F28C28";
constexpr const char* Share = "#FFD54A";
constexpr const char* StuckMark = "#C8423B";

// For text that goes into the SVG from outside, such as the title; a bare & or < would break the
// XML.
std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A round step for the axis: 1, 2 or 5 times a power of ten, giving about five lines.
double NiceStep(double top) {
    // Needs a top above 0 for the logarithm; Draw passes at least 1. For 7 the rough step is 1.4,
    // its power of ten is 1, and 2 is the first factor that reaches it. For 30 the rough step is 6
    // and the answer is 10.
    double rough = top / 5;
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

std::string Number(double value) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << value;
    return text.str();
}

} // namespace

std::string SvgChart::Draw(const std::vector<LevelSummary>& levels, int runs, const std::string& title) {
    double plotWidth = Width - Left - Right;
    double plotHeight = Height - Top - Bottom;
    double most = 0;
    // The slowest run counts as well as the median, so that the whiskers fit under the top of the
    // axis.
    for (const LevelSummary& level : levels) most = std::max({most, level.Median.SecondsTotal, level.SecondsTotalMax});
    // Hours once a level takes long, minutes otherwise.
    bool hours = most >= 2 * 3600;
    double unit = hours ? 3600 : 60;
    // At least one unit, which gives an empty list or very short levels a usable axis from 0 to 1.
    double top = std::max(most / unit, 1.0);
    double step = NiceStep(top);
    // Rounds up to a whole number of steps, so the highest grid line is the top of the plot: 7
    // with a step of 2 becomes 8.
    top = std::ceil(top / step) * step;
    // SVG counts y downwards, so a longer time gives a smaller y. With the axis ending at 3 hours,
    // 5400 seconds is half the height: 490 - 197 = 293.
    auto y = [&](double seconds) { return Top + plotHeight - seconds / unit / top * plotHeight; };
    auto yShare = [&](double share) { return Top + plotHeight - share * plotHeight; };
    double slot = levels.empty() ? plotWidth : plotWidth / static_cast<double>(levels.size());
    // Ten levels give slots of 95 and bars of 60.8. The minimum of 2 keeps bars visible when there
    // are hundreds of levels.
    double bar = std::max(2.0, slot * 0.64);

    std::ostringstream svg;
    svg << std::fixed << std::setprecision(1);
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << Height << "\" viewBox=\"0 0 "
        << Width << ' ' << Height << "\" font-family=\"Noto Sans, DejaVu Sans, sans-serif\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"" << Background << "\"/>\n";
    svg << "<text x=\"" << Left << "\" y=\"34\" fill=\"" << Text << "\" font-size=\"22\" font-weight=\"bold\">" << Escape(title)
        << "</text>\n";
    svg << "<text x=\"" << Left << "\" y=\"58\" fill=\"" << Text << "\" font-size=\"13\" opacity=\"0.8\">"
        << (runs > 1 ? "median of " + std::to_string(runs) + " runs; whiskers: fastest to slowest run" : std::string("one run"))
        << "; simulated time</text>\n";

    // Legend.
    double legendX = Left;
    // Each call draws at legendX and then moves it on, so the order of the calls is the order on
    // the page.
    auto legend = [&](const char* colour, const std::string& label, bool line) {
        if (line)
            svg << "<line x1=\"" << legendX << "\" y1=\"78\" x2=\"" << legendX + 18 << "\" y2=\"78\" stroke=\"" << colour
                << "\" stroke-width=\"3\"/>";
        else
            svg << "<rect x=\"" << legendX << "\" y=\"71\" width=\"18\" height=\"14\" fill=\"" << colour << "\"/>";
        svg << "<text x=\"" << legendX + 24 << "\" y=\"83\" fill=\"" << Text << "\" font-size=\"13\">" << Escape(label)
            << "</text>\n";
        // The text's real width is unknown here, so it is estimated at 7.2 per character;
        // "playing" moves the next entry by 80.4.
        legendX += 30 + 7.2 * static_cast<double>(label.size());
    };
    legend(Played, "playing", false);
    legend(WaitedEnergy, "waiting for energy", false);
    legend(WaitedRecharge, "waiting for recharges", false);
    legend(Share, "share of time waiting (right axis)", true);

    // Grid and the left axis.
    for (double value = 0; value <= top + 1e-9; value += step) {
        double at = y(value * unit);
        svg << "<line x1=\"" << Left << "\" y1=\"" << at << "\" x2=\"" << Left + plotWidth << "\" y2=\"" << at << "\" stroke=\""
            << Grid << "\" stroke-width=\"1\"/>";
        svg << "<text x=\"" << Left - 8 << "\" y=\"" << at + 4 << "\" fill=\"" << Text
            << "\" font-size=\"12\" text-anchor=\"end\">"
            << (step < 1 ? Number(value) : std::to_string(static_cast<long long>(std::llround(value)))) << "</text>\n";
    }
    svg << "<text transform=\"translate(22 " << Top + plotHeight / 2 << ") rotate(-90)\" fill=\"" << Text
        << "\" font-size=\"13\" text-anchor=\"middle\">" << (hours ? "hours per level" : "minutes per level") << "</text>\n";
    // The right axis: share waiting.
    for (int percent = 0; percent <= 100; percent += 25) {
        double at = yShare(percent / 100.0);
        svg << "<text x=\"" << Left + plotWidth + 8 << "\" y=\"" << at + 4 << "\" fill=\"" << Share << "\" font-size=\"12\">"
            << percent << " %</text>\n";
    }

    // Bars, whiskers and level numbers.
    std::ostringstream sharePath;
    sharePath << std::fixed << std::setprecision(1);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const LevelSummary& level = levels[i];
        double centre = Left + slot * (static_cast<double>(i) + 0.5);
        double x = centre - bar / 2;
        // Times read back from JSON are rounded one by one, so the waits can exceed the total: 5.1
        // + 5.0 against 10.0 would give a bar of negative height.
        double played = std::max(0.0, level.Median.SecondsPlayed());
        double energy = level.Median.SecondsWaitedEnergy;
        double recharge = level.Median.SecondsWaitedRecharge;
        double base = 0;
        // Each part starts where the one before ended: 600 seconds played and 300 waiting for
        // energy put the second from 600 to 900. Empty parts draw nothing and leave the base
        // alone.
        for (auto [seconds, colour] :
             {std::pair{played, Played}, std::pair{energy, WaitedEnergy}, std::pair{recharge, WaitedRecharge}}) {
            if (seconds <= 0) continue;
            svg << "<rect x=\"" << x << "\" y=\"" << y(base + seconds) << "\" width=\"" << bar << "\" height=\""
                << y(base) - y(base + seconds) << "\" fill=\"" << colour << "\"><title>level " << level.Level << ": "
                << Number(seconds / 60) << " min</title></rect>";
            base += seconds;
        }
        if (runs > 1 && level.SecondsTotalMax > level.SecondsTotalMin) {
            svg << "<line x1=\"" << centre << "\" y1=\"" << y(level.SecondsTotalMin) << "\" x2=\"" << centre << "\" y2=\""
                << y(level.SecondsTotalMax) << "\" stroke=\"" << Text << "\" stroke-width=\"1.2\"/>";
            for (double seconds : {level.SecondsTotalMin, level.SecondsTotalMax})
                svg << "<line x1=\"" << centre - bar / 4 << "\" y1=\"" << y(seconds) << "\" x2=\"" << centre + bar / 4
                    << "\" y2=\"" << y(seconds) << "\" stroke=\"" << Text << "\" stroke-width=\"1.2\"/>";
        }
        // Puts the stuck mark above the bar and above the whisker when there is one. A single
        // stuck run among many is enough to show it.
        double labelAbove = runs > 1 ? std::max(base, level.SecondsTotalMax) : base;
        if (level.CompletedRuns < level.Runs)
            svg << "<text x=\"" << centre << "\" y=\"" << y(labelAbove) - 6 << "\" fill=\"" << StuckMark
                << "\" font-size=\"12\" font-weight=\"bold\" text-anchor=\"middle\">stuck</text>";
        svg << "<text x=\"" << centre << "\" y=\"" << Top + plotHeight + 18 << "\" fill=\"" << Text
            << "\" font-size=\"11\" text-anchor=\"middle\">" << level.Level << "</text>\n";
        // The first point starts the path with M and the others extend it with L.
        sharePath << (i == 0 ? "M" : " L") << centre << ' ' << yShare(level.WaitingShare());
    }
    if (!levels.empty()) {
        svg << "<path d=\"" << sharePath.str() << "\" fill=\"none\" stroke=\"" << Share << "\" stroke-width=\"2.5\"/>\n";
        // With a single level the path has no segment to draw, and the dot alone shows the share.
        for (std::size_t i = 0; i < levels.size(); ++i)
            svg << "<circle cx=\"" << Left + slot * (static_cast<double>(i) + 0.5) << "\" cy=\""
                << yShare(levels[i].WaitingShare()) << "\" r=\"3\" fill=\"" << Share << "\"/>";
        svg << '\n';
    }
    // Drawn late so that the base line stays visible over the feet of the bars.
    svg << "<line x1=\"" << Left << "\" y1=\"" << Top + plotHeight << "\" x2=\"" << Left + plotWidth << "\" y2=\""
        << Top + plotHeight << "\" stroke=\"" << Text << "\" stroke-width=\"1\"/>\n";
    svg << "<text x=\"" << Left + plotWidth / 2 << "\" y=\"" << Height - 24 << "\" fill=\"" << Text
        << "\" font-size=\"13\" text-anchor=\"middle\">game level</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

void SvgChart::WriteFile(const std::string& path, const std::vector<LevelSummary>& levels, int runs, const std::string& title) {
    // Binary mode keeps the line ends as written on every platform.
    std::ofstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot write " + path);
    file << Draw(levels, runs, title);
    // Buffered text may reach the disk only on closing, so the check after it catches errors such
    // as a full disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace Sim
