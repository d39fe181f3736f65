/* Windows metafile to SVG through libwmf's SVG device, written into a glibc memory stream. */
#define _GNU_SOURCE
#include "platform/metafile_wmf.h"

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int kova_wmf_to_svg(const unsigned char* data, size_t length, char** svg, size_t* svgLength,
                    unsigned int* width, unsigned int* height) {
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
    char* buffer = NULL;
    size_t bufferLength = 0;
    FILE* out = NULL;
    wmfD_Rect bbox;
    unsigned int w = 0, h = 0;
    /* libwmf only reads the buffer; its API takes a non-const pointer. */
    if (wmf_mem_open(api, (unsigned char*)data, (long)length) != wmf_E_None)
        goto done;
    if (wmf_scan(api, 0, &bbox) != wmf_E_None)
        goto done;
    if (wmf_display_size(api, &w, &h, 96.0, 96.0) != wmf_E_None || w == 0 || h == 0 || w > 20000 ||
        h > 20000)
        goto done;

    out = open_memstream(&buffer, &bufferLength);
    if (out == NULL)
        goto done;
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, out);
    device->Description = (char*)"Kovaline";
    device->bbox = bbox;
    device->width = w;
    device->height = h;
    if (device->out != NULL && wmf_play(api, 0, &bbox) == wmf_E_None)
        ok = 1;
    if (device->out != NULL) {
        char* unused = NULL; /* only set for libwmf's own memory streams */
        unsigned long unusedLength = 0;
        wmf_stream_destroy(api, device->out, &unused, &unusedLength);
    }

done:
    wmf_api_destroy(api);
    if (out != NULL)
        fclose(out);
    if (ok && bufferLength > 0) {
        *svg = buffer;
        *svgLength = bufferLength;
        *width = w;
        *height = h;
        return 1;
    }
    free(buffer);
    return 0;
}
