#pragma once
// Resource ids shared by the resource script and the Windows side of the program.
#define IDI_MAINICON 1
#define IDR_GLYPH_CHECK_24 201
#define IDR_GLYPH_CHECK_36 202
#define IDR_GLYPH_CHECK_48 203
#define IDR_GLYPH_CROSS_24 211
#define IDR_GLYPH_CROSS_36 212
#define IDR_GLYPH_CROSS_48 213
#define IDR_GLYPH_LEFT_24 221
#define IDR_GLYPH_LEFT_36 222
#define IDR_GLYPH_LEFT_48 223
#define IDR_GLYPH_RIGHT_24 231
#define IDR_GLYPH_RIGHT_36 232
#define IDR_GLYPH_RIGHT_48 233
