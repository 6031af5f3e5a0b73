/*
 * Builds the chart as SVG text, with no drawing library. A panel appends its frame to the shared
 * string when it is constructed, and each later call appends marks over that. SVG paints in the
 * order of the text, so whatever must stay visible has to be drawn last. The levels are taken to
 * be in order from 1 without gaps, since positions come partly from level numbers and partly from
 * indices.
 */
#include "levels/chart.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

namespace zantrix::levels {
namespace {

constexpr float kWidth = 1400;
constexpr float kPanelHeight = 260;
constexpr float kMargin = 56;
constexpr int kLevelsPerTick = 50;
constexpr int kWave = 10;
constexpr int kRules = 4;
constexpr auto kBlue = "#2757E6";
constexpr auto kRed = "#EE3449";
constexpr auto kGrey = "#8A8FA8";
constexpr auto kPale = "#DDE3FA";

using Reading = std::function<float(const Measurement&)>;

/// One plot over the levels, which draws into a shared picture.
class Panel {
 public:
  // Rows are 344 apart, so the panels start at 56 and 400. Both references are kept, so the
  // picture and the levels must outlive the panel.
  Panel(std::string& svg, const std::vector<Measurement>& levels, int row, float highest, std::string_view title)
      : svg(svg), levels(levels), top(kMargin + row * (kPanelHeight + kMargin * 1.5f)), highest(highest) {
    Label(kMargin, top - 16, "start", title);
    for (int i = 0; i <= kRules; ++i) {
      const float value = highest * i / kRules;
      Line(kMargin, Y(value), kWidth - kMargin, Y(value), kPale, 1);
      Label(kMargin - 8, Y(value) + 5, "end", fmt::format("{:.0f}", value));
    }
    for (int level = kLevelsPerTick; level <= std::ssize(levels); level += kLevelsPerTick) {
      Label(X(level), Y(0) + 22, "middle", std::to_string(level));
    }
  }

  void Ranges(const Reading& from, const Reading& to) {
    for (const auto& level : levels) Line(X(level.level), Y(from(level)), X(level.level), Y(to(level)), kPale, 2);
  }

  /// The last level of each wave is marked in `crest`.
  void Dots(const Reading& reading, std::string_view color, std::string_view crest) {
    for (const auto& level : levels) {
      svg += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='2.2' fill='{}'/>\n", X(level.level), Y(reading(level)),
                         level.level % kWave ? color : crest);
    }
  }

  /// Over each wave.
  void Means(const Reading& reading, std::string_view color) {
    svg += fmt::format("<polyline fill='none' stroke='{}' stroke-width='2' points='", color);
    // An unfinished wave at the end gets no mean. Index 0 is level 1, so the mean of levels 1 to
    // 10 is drawn at 5.5.
    for (int first = 0; first + kWave <= std::ssize(levels); first += kWave) {
      float sum = 0;
      for (int i = first; i < first + kWave; ++i) sum += reading(levels[i]);
      svg += fmt::format("{:.1f},{:.1f} ", X(first + (kWave + 1) / 2.0f), Y(sum / kWave));
    }
    svg += "'/>\n";
  }

 private:
  // Level 0 would lie on the left margin and the last level lies on the right one. With no levels
  // the loops never get here, so nothing is divided by zero.
  float X(float level) const { return kMargin + (kWidth - 2 * kMargin) * level / levels.size(); }
  // SVG counts y downwards, hence the 1 minus: zero is at the panel's bottom, `highest` at its
  // top.
  float Y(float value) const { return top + kPanelHeight * (1 - value / highest); }

  void Line(float x1, float y1, float x2, float y2, std::string_view color, int width) {
    svg += fmt::format("<path d='M{:.1f} {:.1f}L{:.1f} {:.1f}' stroke='{}' stroke-width='{}'/>\n", x1, y1, x2, y2,
                       color, width);
  }

  void Label(float x, float y, std::string_view anchor, std::string_view text) {
    svg += fmt::format("<text x='{:.1f}' y='{:.1f}' text-anchor='{}'>{}</text>\n", x, y, anchor, text);
  }

  std::string& svg;
  const std::vector<Measurement>& levels;
  float top;
  float highest;
};

// 13 wins of 20 give 65. The float factor comes first, or the division would drop fractions.
Reading Percent(int Measurement::*wins) {
  return [wins](const Measurement& level) { return 100.0f * level.*wins / Measurement::kGames; };
}

}  // namespace

std::string DrawChart(const std::vector<Measurement>& levels) {
  std::string svg = fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 {0} {1}' font-family='sans-serif' font-size='15'>\n"
      "<rect width='{0}' height='{1}' fill='white'/>\n",
      kWidth, 2 * kPanelHeight + 3.5f * kMargin);

  Panel wins(svg, levels, 0, 100,
             "Games won, in percent: the bot (blue, every tenth level red) and random drops (grey). Lines are means "
             "over ten levels.");
  wins.Dots(Percent(&Measurement::randomWins), kGrey, kGrey);
  wins.Means(Percent(&Measurement::randomWins), kGrey);
  wins.Dots(Percent(&Measurement::botWins), kBlue, kRed);
  wins.Means(Percent(&Measurement::botWins), kBlue);

  Panel length(svg, levels, 1, Arena::kMostMoves, "Drops in a win of the bot: the median, and from fewest to most.");
  // Pointers to members serve as readings by themselves. A level that the bot never won has zeros
  // here, so its mark lies on the bottom line and pulls its wave's mean down.
  length.Ranges(&Measurement::fewestMoves, &Measurement::mostMoves);
  length.Dots(&Measurement::medianMoves, kBlue, kRed);
  length.Means(&Measurement::medianMoves, kBlue);
  return svg + "</svg>\n";
}

}  // namespace zantrix::levels
