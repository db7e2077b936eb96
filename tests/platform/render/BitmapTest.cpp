/*
 * Checks bitmaps in memory, with no stage: decoding and encoding, cropping, halving and the
 * refusal of bad data. RedAboveBlue supplies the picture for most checks, and EncodeJpeg turns it
 * into JPEG bytes through libjpeg for Bitmap::Decode to read.
 */
#include <cstdio>

#include <jpeglib.h>

#include "tests/support/platform/Stage.hpp"

namespace hv::test {
namespace {

// The bitmap comes by value because libjpeg takes rows through a pointer to mutable bytes.
std::string EncodeJpeg(Bitmap bitmap) {
    jpeg_error_mgr errors;
    jpeg_compress_struct info{.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&info);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &bytes, &size);
    info.image_width = bitmap.Width();
    info.image_height = bitmap.Height();
    info.input_components = 4;
    // The colour space must be set before jpeg_set_defaults, which chooses the file's own colour
    // space from it.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    for (int y = 0; y < bitmap.Height(); ++y) {
        // A row is passed as plain bytes from the first pixel's r, which relies on pixels lying
        // side by side as r, g, b, a.
        JSAMPROW row = &bitmap.At(0, y).r;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // libjpeg allocates the buffer with malloc, and bytes and size are final only after
    // jpeg_finish_compress. The returned string copies them before owned frees the buffer.
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(bytes, std::free);
    return {bytes, bytes + size};
}

Bitmap RedAboveBlue() {
    Bitmap bitmap(48, 64, Blue);
    // The pasted piece spans x from -10 to 89 and is cut to the bitmap's 48 columns. Rows 0 to 31
    // turn red, 32 to 63 stay blue.
    bitmap.Paste(Bitmap(100, 32, Red), -10, 0);
    return bitmap;
}

TEST(Bitmap, PngKeepsEveryPixelAndJpegTheLook) {
    Bitmap source = RedAboveBlue();
    const Bitmap jpeg = Bitmap::Decode(EncodeJpeg(source), "photo");
    EXPECT_THAT(jpeg.At(47, 0), LooksLike(Red));
    EXPECT_THAT(jpeg.At(0, 63), LooksLike(Blue));

    source.At(3, 5) = {10, 20, 30, 40};
    const Bitmap png = Bitmap::Decode(source.EncodePng(), "drawing");
    EXPECT_EQ(png.Width(), 48);
    EXPECT_TRUE(std::ranges::equal(png.Pixels(), source.Pixels()));
}

TEST(Bitmap, CroppingStopsAtTheEdges) {
    // From x 40 only 8 of the 128 columns exist. Rows 31 and 32 lie on either side of the colour
    // border.
    const Bitmap part = RedAboveBlue().Cropped({40, 31, 128, 2});
    EXPECT_EQ(part.Width(), 8);
    EXPECT_EQ(part.At(7, 0), Red);
    EXPECT_EQ(part.At(7, 1), Blue);
}

TEST(Bitmap, AHalvedPictureAveragesEachTwoByTwoAndKeepsAnOddEdge) {
    // A row of red above four of blue.
    const Bitmap half = RedAboveBlue().Cropped({0, 31, 5, 5}).Halved();
    ASSERT_EQ(half.Width(), 3);
    ASSERT_EQ(half.Height(), 3);
    // Half of 255 is 127.5, rounded up to 128.
    const Pixel purple{128, 0, 128, 255};
    EXPECT_EQ(half.At(0, 0), purple);
    EXPECT_EQ(half.At(2, 0), purple) << "the odd column is the mean of what it has";
    EXPECT_EQ(half.At(1, 1), Blue);
    EXPECT_EQ(half.At(2, 2), Blue);

    Bitmap clear(2, 2);
    clear.At(0, 0) = {200, 100, 0, 255};
    // One opaque pixel among four gives 200 / 4 = 50, 100 / 4 = 25 and an alpha of 255 / 4,
    // rounded to 64.
    EXPECT_EQ(clear.Halved().At(0, 0), (Pixel{50, 25, 0, 64})) << "premultiplied, so clear pixels weigh nothing";
}

TEST(Bitmap, WhatIsNoUsablePictureIsRefusedByName) {
    const std::string png = RedAboveBlue().EncodePng();
    const std::string jpeg = EncodeJpeg(RedAboveBlue());
    // libjpeg by itself only warns when data ends early and fills in the rest, so the JPEG short
    // of 20 bytes shows that Decode treats this as an error. The last case is a sound PNG, one
    // pixel too wide.
    const std::string cases[] = {"",
                                 "<html>Not found</html>",
                                 png.substr(0, png.size() / 2),
                                 jpeg.substr(0, 30),
                                 jpeg.substr(0, jpeg.size() - 20),
                                 Bitmap(Bitmap::MaxDecodedSide + 1, 1).EncodePng()};
    for (const std::string& bytes : cases) {
        EXPECT_THAT(ErrorOf([&] { Bitmap::Decode(bytes, "avatar 7"); }), testing::HasSubstr("'avatar 7'"))
            << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace hv::test
