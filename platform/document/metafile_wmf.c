/* SPDX-License-Identifier: GPL-2.0-or-later */
/* Windows metafile to SVG through libwmf's SVG device, written into libwmf's memory stream. */
#include "platform/document/metafile_wmf.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int kova_wmf_to_svg(const unsigned char* data, size_t length, unsigned int maxSide, char** svg,
                    size_t* svgLength, unsigned int* width, unsigned int* height) {
    *svg = NULL;
    *svgLength = 0;
    if (data == NULL || length < 18 || length > 0x7fffffff)
        return 0;

    wmfAPI* api = NULL;
    wmfAPI_Options options;
    memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    /* Errors are ours to report; libwmf would otherwise print them on stderr. */
    unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api != NULL)
            wmf_api_destroy(api);
        return 0;
    }

    int ok = 0;
    wmfD_Rect bbox;
    unsigned int w = 0, h = 0;
    /* libwmf only reads the buffer; its API takes a non-const pointer. */
    if (wmf_mem_open(api, (unsigned char*)data, (long)length) != wmf_E_None)
        goto done;
    if (wmf_scan(api, 0, &bbox) != wmf_E_None)
        goto done;
    if (wmf_display_size(api, &w, &h, 96.0, 96.0) != wmf_E_None || w == 0 || h == 0 ||
        w > maxSide || h > maxSide)
        goto done;

    /* A null FILE makes libwmf's own memory stream; its buffer belongs to the API and dies
     * with it, so it is copied out before wmf_api_destroy. */
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, NULL);
    if (device->out == NULL)
        goto done;
    device->Description = (char*)"Kovaline";
    /* A placeable file names its own frame; without one the drawing's extent is the frame. */
    if (length >= 22 && data[0] == 0xD7 && data[1] == 0xCD && data[2] == 0xC6 && data[3] == 0x9A) {
        const short left = (short)(data[6] | data[7] << 8), top = (short)(data[8] | data[9] << 8);
        const short right = (short)(data[10] | data[11] << 8);
        const short bottom = (short)(data[12] | data[13] << 8);
        const unsigned inch = data[14] | data[15] << 8;
        if (right > left && bottom > top && inch > 0) {
            /* libwmf's device rectangle is in points */
            const float scale = 72.0f / (float)inch;
            bbox.TL.x = left * scale;
            bbox.TL.y = top * scale;
            bbox.BR.x = right * scale;
            bbox.BR.y = bottom * scale;
        }
    }
    device->bbox = bbox;
    device->width = w;
    device->height = h;
    const int played = wmf_play(api, 0, &bbox) == wmf_E_None;
    char* buffer = NULL;
    unsigned long bufferLength = 0;
    wmf_stream_destroy(api, device->out, &buffer, &bufferLength);
    device->out = NULL;
    if (played && buffer != NULL && bufferLength > 0) {
        *svg = malloc(bufferLength);
        if (*svg != NULL) {
            memcpy(*svg, buffer, bufferLength);
            *svgLength = bufferLength;
            *width = w;
            *height = h;
            ok = 1;
        }
    }

done:
    wmf_api_destroy(api);
    return ok;
}
