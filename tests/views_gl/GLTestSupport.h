#pragma once
// Pictures for the texture tests, written into a scratch folder.
#include "TestFolders.h"

#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <fstream>
#include <string>

inline void WriteJpeg(const std::string &path, int w, int h, QColor color, bool progressive = false)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QImageWriter writer(QString::fromStdString(path), "jpg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    ASSERT_TRUE(writer.write(image)) << path;
}

inline void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A JPEG that declares the size in its frame header and has no picture data.
inline std::string JpegHeaderOnly(int w, int h)
{
    std::string s = "\xFF\xD8\xFF\xC0";
    s += std::string("\x00\x11\x08", 3);
    s += char(h >> 8), s += char(h & 255), s += char(w >> 8), s += char(w & 255);
    s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    s += "\xFF\xD9";
    return s;
}
