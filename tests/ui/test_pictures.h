#pragma once
// Picture file data made on the spot, for tests that load pictures.

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <string>

inline std::string BmpData(int width, int height, QColor color) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  return data.toStdString();
}
