/* SPDX-License-Identifier: GPL-2.0-or-later */
/* Windows metafile to SVG through libwmf. Plain C: libwmf's headers define U8, U16, ... which
 * clash with Qt, so no Qt header may meet them in one translation unit. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Converts the metafile bytes to an SVG document drawn at the metafile's natural size at 96
 * pixels per inch, which is returned in *width and *height. On success *svg points to malloc'd
 * memory of *svgLength bytes that the caller frees with free(). Returns 0 on failure. */
/* A natural size beyond maxSide pixels on either side fails the conversion. */
int kova_wmf_to_svg(const unsigned char* data, size_t length, unsigned int maxSide, char** svg,
                    size_t* svgLength, unsigned int* width, unsigned int* height);

#ifdef __cplusplus
}
#endif
