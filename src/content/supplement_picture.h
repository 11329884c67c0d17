#pragma once
// A supplement's heading picture: a palette-based (1, 4 or 8 bits per pixel), uncompressed Windows bitmap
// with either header form. Every other file counts as missing, so only these forms reach the image reader.
#include <QByteArray>
#include <QImage>
#include <QString>

// The picture in `bytes`, or a null image.
QImage SupplementPictureFromBytes(const QByteArray& bytes);
// `image` as an 8-bit palette bitmap with the 40-byte header, uncompressed: the form pictures are shipped in.
QByteArray EncodePaletteBitmap(const QImage& image);
// The picture file at `path`, or a null image when it is missing, unreadable or of another form.
QImage LoadSupplementPicture(const QString& path);
