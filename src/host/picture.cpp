#include "host/picture.h"

#include <algorithm>
#include <utility>

namespace plv::host {
namespace {

constexpr int kInitialBitmapWidth = 640;
constexpr int kInitialBitmapHeight = 452;

}  // namespace

Picture::Picture(PlotBuffer buffer)
    : buffer_(std::move(buffer)), bitmap_(kInitialBitmapWidth, kInitialBitmapHeight, kWhite) {}

void Picture::record(AppendResult result) {
  if (++records_ > kSmoothRecordLimit) smooth_ = nullptr;
  if (result == AppendResult::kBecameFull && report_) report_(kPlotBufferFullMessage);
  if (sink_ && buffer_.bytes().size() >= sink_bytes_) flush_stream();
}

void Picture::stream_records(RecordSink sink, std::size_t bytes) {
  finish_window_alongside();
  sink_ = std::move(sink);
  sink_bytes_ = bytes;
}

void Picture::flush_stream() {
  finish_window_alongside();
  if (!sink_ || buffer_.bytes().empty()) return;
  sink_(buffer_.bytes());
  buffer_.clear();
}

// --- colour ---

SurfaceContext Picture::context() const {
  return {.window_active = draw_window_ || draw_bitmap_,
          .output_active = output_.has_value(),
          .output_takes_colour = output_ && output_->takes_colour,
          .black_background = black_background_,
          .colour_window = colour_window_};
}

Rgb Picture::window_ink_of(const ColourState& colour) const {
  if (colour.index) return index_colour(*colour.index, context());
  return window_colour(colour.request, black_background_, colour_window_);
}

void Picture::apply_colour() {
  // While the window is drawn alongside, its thread keeps the window's ink.
  if (!alongside_) window_ink_ = window_ink_of(colour_);
  output_ink_ = colour_.index ? index_colour(*colour_.index, context())
                              : output_colour(colour_.request, output_ && output_->takes_colour);
}

Picture::ColourState Picture::plain_colour(int red, int green, int blue, std::optional<int> grey_level) {
  const Rgb rgb{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                     static_cast<std::uint8_t>(blue)};
  if (grey_level) return {{rgb, *grey_level & 0xFF}, std::nullopt};
  return {{rgb, std::nullopt}, std::nullopt};
}

ColourIndex Picture::colour_index(int black_bg_index, int white_bg_index, int black_bg_grey, int white_bg_darkness) {
  return {black_bg_index & 0xFF, white_bg_index & 0xFF, black_bg_grey & 0xFF, white_bg_darkness & 0xFF};
}

void Picture::set_colour(int red, int green, int blue) {
  colour_ = plain_colour(red, green, blue, std::nullopt);
  if (alongside_) alongside(buffer_.append_colour(red, green, blue), [] {});
  else if (recording_) record(buffer_.append_colour(red, green, blue));
  apply_colour();
}

void Picture::set_colour_grey(int red, int green, int blue, int grey_level) {
  colour_ = plain_colour(red, green, blue, grey_level);
  if (alongside_) alongside(buffer_.append_colour_grey(red, green, blue, grey_level), [] {});
  else if (recording_) record(buffer_.append_colour_grey(red, green, blue, grey_level));
  apply_colour();
}

void Picture::set_colour_index(int black_bg_index, int white_bg_index, int black_bg_grey, int white_bg_darkness) {
  colour_.index = colour_index(black_bg_index, white_bg_index, black_bg_grey, white_bg_darkness);
  const auto append = [&] {
    return buffer_.append_colour_index(black_bg_index, white_bg_index, black_bg_grey, white_bg_darkness);
  };
  if (alongside_) alongside(append(), [] {});
  else if (recording_) record(append());
  apply_colour();
}

// --- pens and brushes ---

// Pens and brushes are handed to a surface only when they differ from
// what it already holds.
void Picture::select_window_tools(std::optional<Pen> pen, std::optional<Rgb> brush) {
  if (window_tools_.pen != pen) {
    on_window([&](auto& w) { w.select_pen(pen); });
    bitmap_.select_pen(pen);
    window_tools_.pen = pen;
  }
  if (window_tools_.brush != brush) {
    on_window([&](auto& w) { w.select_brush(brush); });
    bitmap_.select_brush(brush);
    window_tools_.brush = brush;
  }
}

void Picture::select_output_tools(std::optional<Pen> pen, std::optional<Rgb> brush) {
  if (output_tools_.pen != pen) {
    output_->surface->select_pen(pen);
    output_tools_.pen = pen;
  }
  if (output_tools_.brush != brush) {
    output_->surface->select_brush(brush);
    output_tools_.brush = brush;
  }
}

void Picture::forget_tools() {
  window_tools_ = {};
  output_tools_ = {};
}

void Picture::set_smooth_surface(SmoothSurface* surface) {
  finish_window_alongside();
  smooth_wanted_ = surface;
  smooth_from_start(records_);
  bitmap_valid_ = false;  // the next paint draws it whole
}

void Picture::smooth_from_start(std::size_t records) {
  smooth_ = records <= kSmoothRecordLimit ? smooth_wanted_ : nullptr;
  forget_tools();
  if (smooth_) smooth_->reset(window_.width(), window_.height(), background());
}

void Picture::set_window_pen_width(int width) {
  finish_window_alongside();
  window_pen_width_ = std::max(width, 1);
  if (!output_) pen_width_ = window_pen_width_;
}

// --- primitives ---
// Each is drawn on the window surfaces, then on the output surface, then
// recorded. While the window is drawn alongside, it is recorded alone and
// the window's thread draws it from the record.

void Picture::draw_line(int x1, int y1, int x2, int y2) {
  if (alongside_) return alongside(buffer_.append_line(x1, y1, x2, y2), [&] { line_on_window(x1, y1, x2, y2); });
  if (window_drawn()) line_on_window(x1, y1, x2, y2);
  if (output_) {
    select_output_tools(Pen{output_ink_, pen_width_}, std::nullopt);
    output_->surface->line(output_->transform.to_device(x1, y1), output_->transform.to_device(x2, y2));
  }
  if (recording_) record(buffer_.append_line(x1, y1, x2, y2));
}

namespace {

void outline(Surface& surface, Point a, Point b) {
  surface.rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
}

// Pixel corners after the insets (each 0 or 1), left-top first.
std::pair<Point, Point> inset(Point a, Point b, const Insets& in) {
  return {Point{std::min(a.x, b.x) + in.left, std::min(a.y, b.y) + in.top},
          Point{std::max(a.x, b.x) - in.right, std::max(a.y, b.y) - in.bottom}};
}

}  // namespace

void Picture::draw_rectangle(int x1, int y1, int x2, int y2) {
  if (alongside_) {
    return alongside(buffer_.append_rectangle(x1, y1, x2, y2), [&] { rectangle_on_window(x1, y1, x2, y2); });
  }
  if (window_drawn()) rectangle_on_window(x1, y1, x2, y2);
  if (output_) {
    select_output_tools(Pen{output_ink_, pen_width_}, std::nullopt);
    outline(*output_->surface, output_->transform.to_device(x1, y1), output_->transform.to_device(x2, y2));
  }
  if (recording_) record(buffer_.append_rectangle(x1, y1, x2, y2));
}

void Picture::draw_filled_rectangle(int x1, int y1, int x2, int y2, int left_inset, int right_inset,
                                    int top_inset, int bottom_inset) {
  const Insets in{left_inset ? 1 : 0, right_inset ? 1 : 0, top_inset ? 1 : 0, bottom_inset ? 1 : 0};
  const auto flags = static_cast<std::uint8_t>((in.left ? kInsetLeft : 0) | (in.right ? kInsetRight : 0) |
                                               (in.top ? kInsetTop : 0) | (in.bottom ? kInsetBottom : 0));
  if (alongside_) {
    return alongside(buffer_.append_filled_rectangle(x1, y1, x2, y2, flags),
                     [&] { filled_rectangle_on_window(x1, y1, x2, y2, in); });
  }
  if (window_drawn()) filled_rectangle_on_window(x1, y1, x2, y2, in);
  if (output_) {
    const OutputTransform& t = output_->transform;
    const auto [lt, rb] = inset(t.to_device(x1, y1), t.to_device(x2, y2), in);
    select_output_tools(Pen{output_ink_, 1}, output_ink_);
    output_->surface->rectangle(lt.x, lt.y, rb.x + 1, rb.y + 1);
  }
  if (recording_) record(buffer_.append_filled_rectangle(x1, y1, x2, y2, flags));
}

void Picture::draw_polygon(const std::int16_t* xs, const std::int16_t* ys, int n) {
  n = std::min(n, kMaxPolygonVertices);
  if (n < 1) return;
  if (alongside_) return alongside(buffer_.append_polygon(xs, ys, n), [&] { polygon_on_window(xs, ys, n); });
  if (window_drawn()) polygon_on_window(xs, ys, n);
  if (output_) {
    Point pixels[kMaxPolygonVertices];
    for (int i = 0; i < n; ++i) pixels[i] = output_->transform.to_device(xs[i], ys[i]);
    select_output_tools(Pen{output_ink_, 1}, output_ink_);
    output_->surface->polygon({pixels, static_cast<std::size_t>(n)});
  }
  if (recording_) record(buffer_.append_polygon(xs, ys, n));
}

// --- the window's part of each primitive ---

void Picture::line_on_window(int x1, int y1, int x2, int y2) {
  select_window_tools(Pen{window_ink_, pen_width_}, std::nullopt);
  const Point a = transform_.to_pixel(x1, y1);
  const Point b = transform_.to_pixel(x2, y2);
  if (draw_window_) on_window([&](auto& w) { w.line(a, b); });
  if (draw_bitmap_) bitmap_.line(a, b);
}

void Picture::rectangle_on_window(int x1, int y1, int x2, int y2) {
  select_window_tools(Pen{window_ink_, pen_width_}, std::nullopt);
  const Point a = transform_.to_pixel(x1, y1);
  const Point b = transform_.to_pixel(x2, y2);
  if (draw_window_) on_window([&](auto& w) { outline(w, a, b); });
  if (draw_bitmap_) outline(bitmap_, a, b);
}

void Picture::filled_rectangle_on_window(int x1, int y1, int x2, int y2, const Insets& in) {
  auto [lt, rb] = inset(transform_.to_pixel(x1, y1), transform_.to_pixel(x2, y2), in);
  if (draw_window_) {
    // The window gets the rectangle one pixel wider on every side; the
    // bitmap follows it so that a block copy shows the same picture.
    lt = {lt.x - 1, lt.y - 1};
    rb = {rb.x + 1, rb.y + 1};
    select_window_tools(std::nullopt, window_ink_);
    on_window([&](auto& w) { w.rectangle(lt.x, lt.y, rb.x + 1, rb.y + 1); });
  }
  if (draw_bitmap_) {
    select_window_tools(Pen{window_ink_, 1}, window_ink_);
    bitmap_.rectangle(lt.x, lt.y, rb.x + 1, rb.y + 1);
  }
}

void Picture::polygon_on_window(const std::int16_t* xs, const std::int16_t* ys, int n) {
  Point pixels[kMaxPolygonVertices];
  for (int i = 0; i < n; ++i) pixels[i] = transform_.to_pixel(xs[i], ys[i]);
  select_window_tools(Pen{window_ink_, 1}, window_ink_);
  if (draw_window_) on_window([&](auto& w) { w.polygon({pixels, static_cast<std::size_t>(n)}); });
  if (draw_bitmap_) bitmap_.polygon({pixels, static_cast<std::size_t>(n)});
}

// --- surfaces ---

void Picture::set_client_size(int width, int height) {
  finish_window_alongside();
  transform_ = WindowTransform::for_client(width, height);
  window_.reset(width, height, background());
  if (smooth_) smooth_->reset(width, height, background());
  forget_tools();
}

void Picture::renew_bitmap() {
  finish_window_alongside();
  bitmap_.reset(window_.width(), window_.height(), background());
  forget_tools();
  bitmap_valid_ = false;
}

void Picture::set_background(bool black) {
  finish_window_alongside();
  black_background_ = black;
  apply_colour();
}

void Picture::set_colour_window(bool colour) {
  finish_window_alongside();
  colour_window_ = colour;
  apply_colour();
}

void Picture::erase() {
  finish_window_alongside();
  window_.fill(background());
  if (smooth_) smooth_->fill(background());
  bitmap_.fill(background());
}

void Picture::clear() {
  flush_stream();
  buffer_.clear();
  records_ = 0;
  smooth_from_start(0);
  colour_at_clear_ = colour_;
  erase();
  bitmap_valid_ = true;
}

void Picture::draw_feedback(const std::function<void()>& draw) {
  finish_window_alongside();
  const bool was_recording = recording_;
  recording_ = false;
  on_window([](auto& w) { w.set_mix(Mix::kInvert); });
  bitmap_.set_mix(Mix::kInvert);
  draw();
  on_window([](auto& w) { w.set_mix(Mix::kCopy); });
  bitmap_.set_mix(Mix::kCopy);
  recording_ = was_recording;
}

}  // namespace plv::host
