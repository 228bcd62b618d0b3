#pragma once
// A Windows bitmap read into the fewest bytes that hold its pixels exactly: a chart's picture has a few
// hundred colours at most, so a report keeps it as 8 bits a pixel (a quarter of a 32-bit picture) while it
// waits for its page.
#include <QImage>

class QIODevice;

namespace curves {

// An uncompressed 24-bit bitmap is decoded a row at a time, without a 32-bit copy of it in memory: 8-bit
// with a colour table when it has at most 256 colours, else 24-bit RGB. Any other bitmap as Qt reads it.
// Null when the bitmap cannot be read.
QImage CompactBitmapRead(QIODevice &device);

} // namespace curves
