// Drawing the window alongside: the primitives of a long redraw are only
// recorded on the caller's thread, and drawn onto the window surfaces from
// their records on a second one, so the two halves of the work overlap.
// The window's thread draws through the same window primitives a replay
// uses, with the colour, the tools and the smooth surface's end following
// the records in order, so the pixels are those of drawing directly.

#include "host/picture.h"
#include "host/plot_reader.h"

namespace plv::host {

namespace {

// Records are handed on in runs of about this many bytes.
constexpr std::size_t kRunBytes = std::size_t{1} << 18;

}  // namespace

void Picture::start_window_alongside() {
  if (alongside_ || !recording_ || output_ || sink_ || buffer_.full() || !window_drawn()) return;
  handed_on_ = buffer_.count();
  on_window_thread_.colour = colour_;
  on_window_thread_.records = records_;
  recorded_alongside_ = 0;
  alongside_ = std::make_unique<RecordRelay>([this](std::span<const std::uint8_t> run) { draw_from_records(run); });
}

void Picture::finish_window_alongside() {
  if (!alongside_) return;
  hand_on_recorded();
  alongside_->finish();
  records_ += recorded_alongside_;
  // A run the window's thread could not draw leaves the window to be drawn
  // again whole, from the buffer, at the next paint.
  if (alongside_->failed()) bitmap_valid_ = false;
  alongside_.reset();
}

void Picture::count_alongside() {
  // The window's thread ends the smooth surface in its own time.
  ++recorded_alongside_;
  if (buffer_.count() - handed_on_ >= kRunBytes) hand_on_recorded();
}

void Picture::hand_on_recorded() {
  alongside_->hand_on(buffer_.bytes().subspan(handed_on_));
  handed_on_ = buffer_.count();
}

void Picture::draw_from_records(std::span<const std::uint8_t> records) {
  PlotReader reader(records);
  PlotRecord r;
  while (reader.next(r)) {
    switch (r.kind) {
      case RecordKind::kLine: line_on_window(r.x[0], r.y[0], r.x[1], r.y[1]); break;
      case RecordKind::kRectangle: rectangle_on_window(r.x[0], r.y[0], r.x[1], r.y[1]); break;
      case RecordKind::kFilledRectangle: {
        const Insets in{r.bytes[0] & kInsetLeft ? 1 : 0, r.bytes[0] & kInsetRight ? 1 : 0,
                        r.bytes[0] & kInsetTop ? 1 : 0, r.bytes[0] & kInsetBottom ? 1 : 0};
        filled_rectangle_on_window(r.x[0], r.y[0], r.x[1], r.y[1], in);
        break;
      }
      case RecordKind::kPolygon: polygon_on_window(r.x.data(), r.y.data(), r.n); break;
      case RecordKind::kColour:
        on_window_thread_.colour = plain_colour(r.bytes[0], r.bytes[2], r.bytes[1], std::nullopt);
        window_ink_ = window_ink_of(on_window_thread_.colour);
        break;
      case RecordKind::kColourGrey:
        on_window_thread_.colour = plain_colour(r.bytes[0], r.bytes[2], r.bytes[1], r.bytes[3]);
        window_ink_ = window_ink_of(on_window_thread_.colour);
        break;
      case RecordKind::kColourIndex:
        on_window_thread_.colour.index = colour_index(r.bytes[0], r.bytes[1], r.bytes[2], r.bytes[3]);
        window_ink_ = window_ink_of(on_window_thread_.colour);
        break;
    }
    if (++on_window_thread_.records > kSmoothRecordLimit) smooth_ = nullptr;
  }
}

}  // namespace plv::host
