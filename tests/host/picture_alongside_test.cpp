// Drawing the window alongside, on a second thread from the records, must
// leave the picture exactly as drawing directly does: window, bitmap,
// smooth surface, plot buffer and reports.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/picture.h"

namespace plv::host {
namespace {

class MirrorRaster final : public SmoothSurface {
 public:
  Raster raster;
  void reset(int width, int height, Rgb background) override { raster.reset(width, height, background); }
  void fill(Rgb colour) override { raster.fill(colour); }
  void select_pen(std::optional<Pen> pen) override { raster.select_pen(pen); }
  void select_brush(std::optional<Rgb> brush) override { raster.select_brush(brush); }
  void set_mix(Mix mix) override { raster.set_mix(mix); }
  void line(Point from, Point to) override { raster.line(from, to); }
  void rectangle(int left, int top, int right, int bottom) override { raster.rectangle(left, top, right, bottom); }
  void polygon(std::span<const Point> vertices) override { raster.polygon(vertices); }
};

struct Drawn {
  Picture picture;
  MirrorRaster smooth;
  std::vector<std::string> reports;

  explicit Drawn(std::size_t buffer_limit) : picture(PlotBuffer(buffer_limit)) {
    picture.set_reporter([this](std::string_view m) { reports.emplace_back(m); });
    picture.set_client_size(300, 200);
    picture.renew_bitmap();
    picture.set_smooth_surface(&smooth);
    picture.clear();
  }
};

// Every primitive and colour record, in turn, from a small generator; a
// paint comes half-way, as the window coming up does.
void draw_mixed(Picture& p, int primitives) {
  std::uint32_t seed = 12345;
  auto next = [&seed](int span) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(span)) - span / 2;
  };
  for (int i = 0; i < primitives; ++i) {
    const int x = next(32000), y = next(32000);
    switch (i % 9) {
      case 0: p.set_colour(i & 0xFF, (i >> 3) & 0xFF, 255 - (i & 0xFF)); break;
      case 1: p.draw_rectangle(x, y, x + next(4000), y + next(4000)); break;
      case 2: p.draw_filled_rectangle(x, y, x + 900, y + 700, i & 1, i & 2, i & 4, i & 8); break;
      case 3: p.set_colour_grey(i & 0xFF, 40, 90, i % 256); break;
      case 4: {
        const std::int16_t xs[] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(x + 800),
                                   static_cast<std::int16_t>(x - 300)};
        const std::int16_t ys[] = {static_cast<std::int16_t>(y), static_cast<std::int16_t>(y + 100),
                                   static_cast<std::int16_t>(y + 900)};
        p.draw_polygon(xs, ys, 3);
        break;
      }
      case 5: p.set_colour_index(i % 16, (i + 5) % 16, i % 7, i % 3); break;
      default: p.draw_line(x, y, x + next(3000), y + next(3000));
    }
    if (i == primitives / 2) p.paint_window();
  }
}

void expect_same(const Drawn& direct, const Drawn& alongside) {
  const Picture &d = direct.picture, &a = alongside.picture;
  EXPECT_TRUE(d.window_surface().pixels() == a.window_surface().pixels());
  EXPECT_TRUE(d.bitmap().pixels() == a.bitmap().pixels());
  EXPECT_TRUE(direct.smooth.raster.pixels() == alongside.smooth.raster.pixels());
  EXPECT_EQ(d.drawn_smoothly(), a.drawn_smoothly());
  EXPECT_EQ(d.window_ink(), a.window_ink());
  EXPECT_TRUE(std::equal(d.buffer().bytes().begin(), d.buffer().bytes().end(), a.buffer().bytes().begin(),
                         a.buffer().bytes().end()));
  EXPECT_EQ(direct.reports, alongside.reports);
}

struct Outcome {
  bool smooth;
  std::vector<std::string> reports;
};

Outcome compare(int primitives, std::size_t buffer_limit) {
  Drawn direct(buffer_limit), alongside(buffer_limit);
  draw_mixed(direct.picture, primitives);
  alongside.picture.start_window_alongside();
  draw_mixed(alongside.picture, primitives);
  alongside.picture.finish_window_alongside();
  expect_same(direct, alongside);
  // Both go on drawing directly alike.
  direct.picture.draw_line(-100, -100, 100, 100);
  alongside.picture.draw_line(-100, -100, 100, 100);
  expect_same(direct, alongside);
  return {alongside.picture.drawn_smoothly(), alongside.reports};
}

TEST(PictureAlongside, DrawsWhatDrawingDirectlyDrawsPastTheSmoothLimitAndThroughAPaint) {
  EXPECT_FALSE(compare(130'000, SIZE_MAX).smooth);  // it ended part of the way through
  EXPECT_TRUE(compare(40, SIZE_MAX).smooth);        // less than one run
}

TEST(PictureAlongside, AFullBufferIsReportedOnceAndTheRestIsDrawnDirectly) {
  EXPECT_EQ(compare(60'000, 200'000).reports, std::vector<std::string>{std::string(kPlotBufferFullMessage)});
}

}  // namespace
}  // namespace plv::host
