/*
 * Turns the results of the runs into an HTML page with inline SVG charts and into JSON. Spread is
 * the base of both: it reduces one level's runs to min, median and max over those that gave a
 * figure, and the tables, charts and JSON summary take their numbers from it. ReportHtml prepares
 * labels and Series for Chart, where a point refers to its category by position, so labels and
 * points must be built in the same order. Names, paths and problem texts pass through Escape
 * before they enter the markup. Nothing is kept between calls.
 */
#include "app/ReportPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace app {

namespace {

const char* const EraNames[] = {"Sling", "Bow", "Crossbow", "Gun"};
// Taken modulo the table's length, so a seventh series of eras starts again with the first colour.
const char* const SeriesColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"};

// The bound 4 must stay equal to the length of EraNames. Era 1 gives "era 1 (Bow)"; an era outside
// the table, such as 5 or -1, gives just its number.
std::string EraName(int era) {
    const std::string number = "era " + std::to_string(era);
    return era >= 0 && era < 4 ? number + " (" + EraNames[era] + ")" : number;
}

// Works character by character, so the ampersands it writes are not escaped again. Single quotes
// pass unchanged, which is why attributes holding such text must be written in double quotes.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Whole numbers lose their decimals, others keep one: 12 gives "12" and 12.34 gives "12.3". The
// small tolerance absorbs the rounding error that the chart's tick loop gathers by repeated
// adding.
std::string Format(double value) {
    char text[32];
    if (std::fabs(value - std::round(value)) < 1e-9)
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

/// A round step that splits [0, top] into about five.
double NiceStep(double top) {
    // The logarithm below needs a positive number; a chart whose values are all zero gets a step
    // of 1.
    if (top <= 0) return 1;
    const double raw = top / 5;
    // The power of ten at or below raw. For top 23, raw is 4.6 and power 1, so the first
    // multiplier large enough is 5 and the axis runs 0, 5, 10 and on to 25. The multipliers must
    // rise, as the first match wins.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * power) return m * power;
    // raw is below ten times power, so the last multiplier normally catches it; this covers a
    // rounding error in the logarithm.
    return 10 * power;
}

// One coloured line or set of bars with its legend entry. A category without a figure has no
// point, so a line runs straight on to the next one that has.
struct Series {
    std::string name;
    std::string colour;
    std::vector<std::pair<int, double>> points; // category index, value
};

/// An SVG chart over the categories: lines with dots, or bars (one series a bar per category).
/// Both axes carry a title and ticks.
std::string Chart(const std::string& title, const std::string& xTitle, const std::string& yTitle,
                  const std::vector<std::string>& categories, const std::vector<Series>& series, bool bars) {
    // The wide right margin holds the legend, the left one the tick labels and the turned y title,
    // the bottom one the category labels and the x title.
    constexpr double width = 760, height = 340, left = 70, right = 150, top = 40, bottom = 70;
    const double plotW = width - left - right, plotH = height - top - bottom;
    double maxValue = 0;
    for (const Series& s : series)
        for (const auto& [x, y] : s.points)
            maxValue = std::max(maxValue, y);
    const double step = NiceStep(maxValue);
    // Rounded up to a whole step so that the largest value stays inside the plot: 23 with step 5
    // gives 25. It is at least one step, which keeps yAt from dividing by zero when all values are
    // 0.
    const double yTop = std::max(step, std::ceil(maxValue / step) * step);
    // At least one slot, so a chart without categories still has a finite slot width.
    const size_t n = std::max<size_t>(1, categories.size());
    const double slot = plotW / static_cast<double>(n);
    // The middle of the category's slot. The plot is 540 wide, so with 10 categories a slot is 54
    // and the first centre lies at 70 + 27 = 97.
    const auto xAt = [&](int i) { return left + slot * (i + 0.5); };
    // SVG's y grows downwards, hence the 1 minus: value 0 lands on the axis at 270 and yTop at 40.
    const auto yAt = [&](double v) { return top + plotH * (1 - v / yTop); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" width=\"" << width << "\" height=\""
        << height << "\" viewBox=\"0 0 " << width << ' ' << height << "\" role=\"img\" aria-label=\""
        << Escape(title) << "\">\n";
    svg << "<text x=\"" << width / 2 << "\" y=\"22\" class=\"title\" text-anchor=\"middle\">" << Escape(title)
        << "</text>\n";
    // The half step of slack keeps the top grid line when the added steps end slightly above yTop.
    for (double v = 0; v <= yTop + step / 2; v += step) {
        svg << "<line x1=\"" << left << "\" x2=\"" << left + plotW << "\" y1=\"" << yAt(v) << "\" y2=\""
            << yAt(v) << "\" class=\"grid\"/><text x=\"" << left - 6 << "\" y=\"" << yAt(v) + 4
            << "\" text-anchor=\"end\" class=\"tick\">" << Format(v) << "</text>\n";
    }
    // Many categories: label every few so the labels do not run into each other.
    const size_t every = std::max<size_t>(1, categories.size() / 24 + 1);
    // Up to 23 categories all get a label; 50 give every = 3, so the labels stand at positions 0,
    // 3, 6 and so on.
    for (size_t i = 0; i < categories.size(); ++i)
        if (i % every == 0)
            svg << "<text x=\"" << xAt(static_cast<int>(i)) << "\" y=\"" << top + plotH + 18
                << "\" text-anchor=\"middle\" class=\"tick\">" << Escape(categories[i]) << "</text>\n";
    svg << "<line x1=\"" << left << "\" x2=\"" << left + plotW << "\" y1=\"" << top + plotH << "\" y2=\""
        << top + plotH << "\" class=\"axis\"/><line x1=\"" << left << "\" x2=\"" << left << "\" y1=\"" << top
        << "\" y2=\"" << top + plotH << "\" class=\"axis\"/>\n";
    svg << "<text x=\"" << left + plotW / 2 << "\" y=\"" << height - 20
        << "\" text-anchor=\"middle\" class=\"axis-title\">" << Escape(xTitle) << "</text>\n";
    svg << "<text transform=\"translate(18 " << top + plotH / 2
        << ") rotate(-90)\" text-anchor=\"middle\" "
           "class=\"axis-title\">"
        << Escape(yTitle) << "</text>\n";
    for (size_t s = 0; s < series.size(); ++s) {
        const Series& line = series[s];
        if (bars) {
            // A bar fills 70% of its slot and reaches down to the axis. Bars of different series
            // are not set side by side: two series with a point in the same category would cover
            // each other, so the caller must give each category to one series. The title element
            // is what a browser shows on hovering.
            for (const auto& [x, y] : line.points)
                svg << "<rect x=\"" << xAt(x) - slot * 0.35 << "\" y=\"" << yAt(y) << "\" width=\""
                    << slot * 0.7 << "\" height=\"" << top + plotH - yAt(y) << "\" fill=\"" << line.colour
                    << "\"><title>" << Escape(categories[static_cast<size_t>(x)]) << ": " << Format(y)
                    << "</title></rect>\n";
        } else {
            svg << "<polyline fill=\"none\" stroke=\"" << line.colour << "\" stroke-width=\"2\" points=\"";
            for (const auto& [x, y] : line.points)
                svg << xAt(x) << ',' << yAt(y) << ' ';
            svg << "\"/>\n";
            // Drawn after the line so the dots lie on top. They also make a series with a single
            // point visible, since a polyline needs two points to show anything. The category
            // position is used unchecked and must lie within categories.
            for (const auto& [x, y] : line.points)
                svg << "<circle cx=\"" << xAt(x) << "\" cy=\"" << yAt(y) << "\" r=\"3.5\" fill=\""
                    << line.colour << "\"><title>" << Escape(line.name) << ", "
                    << Escape(categories[static_cast<size_t>(x)]) << ": " << Format(y)
                    << "</title></circle>\n";
        }
        // One legend row per series, 20 units apart, in the order the series were passed.
        const double ly = top + 10 + 20.0 * static_cast<double>(s);
        svg << "<rect x=\"" << left + plotW + 16 << "\" y=\"" << ly - 9
            << "\" width=\"12\" height=\"12\" fill=\"" << line.colour << "\"/><text x=\"" << left + plotW + 34
            << "\" y=\"" << ly + 2 << "\" class=\"tick\">" << Escape(line.name) << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

int WonCount(const ReportLevelResult& level) {
    return static_cast<int>(
        std::count_if(level.runs.begin(), level.runs.end(), [](const auto& r) { return r.won; }));
}

/// The median of m across the levels of each era, as one series an era over the level index.
std::vector<Series> EraSeries(const std::vector<ReportLevelResult>& levels, ReportMetric m) {
    // The map sorts by era, so series and legend come out in rising era order whatever the order
    // of the levels.
    std::map<int, Series> byEra;
    for (const ReportLevelResult& level : levels) {
        const ReportSpread spread = Spread(level.runs, m);
        Series& s = byEra[level.level.era];
        // An empty name marks an entry the map has just created, as EraName does not return an
        // empty text.
        if (s.name.empty()) {
            s.name = EraName(level.level.era);
            // The max keeps a negative era from becoming a huge index when cast to an unsigned
            // type.
            s.colour =
                SeriesColours[static_cast<size_t>(std::max(0, level.level.era)) % std::size(SeriesColours)];
        }
        // A level where no run gave the figure adds no point, but its era keeps its series and
        // legend entry.
        if (spread.count > 0) s.points.emplace_back(level.level.index, spread.median);
    }
    std::vector<Series> out;
    for (auto& [era, s] : byEra)
        out.push_back(std::move(s));
    return out;
}

} // namespace

// Runs without the figure are left out instead of counted as 0, which would pull the median down.
ReportSpread Spread(const std::vector<ReportRunResult>& runs, ReportMetric m) {
    std::vector<double> values;
    for (const ReportRunResult& run : runs)
        if (const auto v = run.Figure(m)) values.push_back(*v);
    ReportSpread spread;
    spread.count = static_cast<int>(values.size());
    // Returns with count 0 before front, back and mid - 1, none of which an empty list allows.
    if (values.empty()) return spread;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    spread.min = values.front();
    spread.max = values.back();
    // Sorted values 3, 4, 8, 9 have mid 2 and a median of (4 + 8) / 2 = 6; for 3, 4, 8 mid is 1
    // and the median 4.
    spread.median = values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
    return spread;
}

nlohmann::json ReportJson(const std::vector<ReportLevelResult>& levels, int runsPerLevel) {
    nlohmann::json out;
    out["runsPerLevel"] = runsPerLevel;
    out["levels"] = nlohmann::json::array();
    for (const ReportLevelResult& level : levels) {
        nlohmann::json l;
        l["name"] = level.level.name;
        l["era"] = level.level.era;
        l["index"] = level.level.index;
        l["level"] = level.level.virtualLevel;
        l["won"] = WonCount(level);
        l["runs"] = nlohmann::json::array();
        for (const ReportRunResult& run : level.runs) {
            nlohmann::json r;
            r["seed"] = run.seed;
            r["exitCode"] = run.exitCode;
            r["won"] = run.won;
            if (!run.problem.empty()) r["problem"] = run.problem;
            // A missing figure is written as null, so each run carries the same metric keys and a
            // reader can tell "not given" from 0. The problem key, in contrast, is present only
            // when there is a text for it.
            for (size_t i = 0; i < ReportMetricCount; ++i) {
                const auto v = run.figures[i];
                r[MetricInfo(static_cast<ReportMetric>(i)).key] =
                    v ? nlohmann::json(*v) : nlohmann::json(nullptr);
            }
            l["runs"].push_back(std::move(r));
        }
        nlohmann::json summary;
        for (size_t i = 0; i < ReportMetricCount; ++i) {
            const ReportSpread s = Spread(level.runs, static_cast<ReportMetric>(i));
            // "runs" counts the runs that gave this figure and can be lower than runsPerLevel;
            // when it is 0 the whole summary entry is null, not a row of zeros.
            summary[MetricInfo(static_cast<ReportMetric>(i)).key] =
                s.count
                    ? nlohmann::json{{"min", s.min}, {"median", s.median}, {"max", s.max}, {"runs", s.count}}
                    : nlohmann::json(nullptr);
        }
        l["summary"] = std::move(summary);
        out["levels"].push_back(std::move(l));
    }
    return out;
}

std::string ReportHtml(const std::vector<ReportLevelResult>& levels, int runsPerLevel,
                       const std::string& contentRoot) {
    std::ostringstream page;
    // Counted from the stored runs, not from runsPerLevel, so "won of total" matches the results
    // passed in.
    int won = 0, total = 0;
    for (const ReportLevelResult& level : levels)
        won += WonCount(level), total += static_cast<int>(level.runs.size());
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Balance "
            "report</title>\n"
            "<style>\nbody{font-family:sans-serif;margin:24px;color:#222}h1{margin-bottom:4px}"
            "table{border-collapse:collapse;margin:8px 0 20px}td,th{border:1px solid #bbb;padding:3px 10px;"
            "text-align:right}th:first-child,td:first-child{text-align:left}thead th{background:#eee}"
            ".lost{color:#b00}.levels{display:flex;flex-wrap:wrap;gap:0 28px}.level h3{margin:12px 0 0}"
            "svg.chart{border:1px solid #ddd;margin:8px 8px 8px 0;background:#fff}"
            "svg .title{font-size:15px;font-weight:bold}svg .tick{font-size:11px}svg "
            ".axis-title{font-size:13px}"
            "svg .grid{stroke:#eee}svg .axis{stroke:#333}\n</style>\n</head>\n<body>\n";
    page << "<h1>Balance report</h1>\n<p>" << levels.size() << " levels from <code>" << Escape(contentRoot)
         << "</code>, each played " << runsPerLevel << (runsPerLevel == 1 ? " time" : " times")
         << " by the bot, headless, each run with its own seed and a fresh store (no money, upgrades at "
            "level 1). "
         << won << " of " << total
         << " runs won. The bot buys nothing, so money spent is 0 unless that changes. Soldiers at the "
            "finish: the "
            "largest squad from the finish line (or an era gate) on, which is the squad that meets the "
            "finish wall "
            "after the minigames. A dash: no run gave that figure (an era-gate level has no finish "
            "wall).</p>\n";

    std::vector<std::string> levelIndexLabels;
    // The eras share one x axis, so it must reach the longest: eras of 3 and 5 levels give labels
    // 1 to 5. Starting at -1 leaves the labels empty when there is no level.
    int maxIndex = -1;
    for (const ReportLevelResult& level : levels)
        maxIndex = std::max(maxIndex, level.level.index);
    for (int i = 0; i <= maxIndex; ++i)
        levelIndexLabels.push_back(std::to_string(i + 1));
    page << "<h2>Charts</h2>\n<p>Medians over the runs.</p>\n";
    page << Chart("Money earned across the levels of each era", "level within the era",
                  "money earned (median)", levelIndexLabels, EraSeries(levels, ReportMetric::MoneyEarned),
                  false);
    page << Chart("Soldiers at the finish across the levels of each era", "level within the era",
                  "soldiers at the finish (median)", levelIndexLabels,
                  EraSeries(levels, ReportMetric::SoldiersAtFinish), false);
    std::vector<std::string> levelLabels;
    std::vector<Series> timeSeries;
    // Maps an era to its position in timeSeries, whose order is that of first appearance.
    std::map<int, size_t> eraSeries;
    for (size_t i = 0; i < levels.size(); ++i) {
        const ReportLevelResult& level = levels[i];
        levelLabels.push_back(std::to_string(level.level.virtualLevel));
        // The size is taken before the push below, so a new era is mapped to the very slot that
        // push fills; a known era keeps its earlier one.
        auto [it, added] = eraSeries.try_emplace(level.level.era, timeSeries.size());
        if (added)
            timeSeries.push_back(
                {EraName(level.level.era),
                 SeriesColours[static_cast<size_t>(std::max(0, level.level.era)) % std::size(SeriesColours)],
                 {}});
        const ReportSpread spread = Spread(level.runs, ReportMetric::Seconds);
        // Here x is the level's position in the whole list, matching levelLabels, and not its
        // index within the era as in the two charts above. Each level therefore has its own bar,
        // coloured by era.
        if (spread.count > 0) timeSeries[it->second].points.emplace_back(static_cast<int>(i), spread.median);
    }
    page << Chart("Time of each level", "level", "time in seconds (median)", levelLabels, timeSeries, true);

    page << "<h2>Levels</h2>\n<div class=\"levels\">\n";
    for (const ReportLevelResult& level : levels) {
        const int levelWon = WonCount(level);
        page << "<div class=\"level\">\n<h3>Level " << level.level.virtualLevel << ": "
             << Escape(level.level.name) << "</h3>\n<p>" << Escape(EraName(level.level.era)) << ", template "
             << level.level.index + 1 << "; <span"
             << (levelWon < static_cast<int>(level.runs.size()) ? " class=\"lost\"" : "") << ">won "
             << levelWon << " of " << level.runs.size() << "</span></p>\n";
        page
            << "<table>\n<thead><tr><th></th><th>min</th><th>median</th><th>max</th></tr></thead>\n<tbody>\n";
        for (size_t i = 0; i < ReportMetricCount; ++i) {
            const auto m = static_cast<ReportMetric>(i);
            const ReportSpread s = Spread(level.runs, m);
            page << "<tr><td>" << Escape(MetricInfo(m).label) << "</td>";
            // With count 0 the three numbers are just their defaults, so dashes replace them.
            if (s.count == 0)
                page << "<td>-</td><td>-</td><td>-</td>";
            else
                page << "<td>" << Format(s.min) << "</td><td>" << Format(s.median) << "</td><td>"
                     << Format(s.max) << "</td>";
            page << "</tr>\n";
        }
        page << "</tbody>\n</table>\n";
        // The seed tells the reader which of the level's runs the problem belongs to.
        for (const ReportRunResult& run : level.runs)
            if (!run.problem.empty())
                page << "<p class=\"lost\">seed " << run.seed << ": " << Escape(run.problem) << "</p>\n";
        page << "</div>\n";
    }
    page
        << "</div>\n<p>The same figures, run by run: the JSON file beside this page.</p>\n</body>\n</html>\n";
    return page.str();
}

} // namespace app
