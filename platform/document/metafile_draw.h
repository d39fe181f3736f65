// SPDX-License-Identifier: GPL-2.0-or-later
// The metafile drawing module: what turns a checked metafile into an image, kept in a library of
// its own (kova_metafile_draw) that is opened the first time a document shows a metafile.
#pragma once

#include "platform/document/metafile.h"

namespace kova::platform {

// Both take bytes that passed the record walks of metafile.cpp. `naturalSize` is the EMF's
// frame in pixels; WMF works its size out itself and takes an invalid one.
struct MetafileDrawing {
    MetafileConverter emf;
    MetafileConverter wmf;
};

// The module's one entry, found by name when it is opened; null where it cannot be opened.
using MetafileDrawingEntry = const MetafileDrawing* (*)();
inline constexpr char kMetafileDrawingEntry[] = "kova_metafile_drawing";

// Opens the module once, on the first call from any thread.
const MetafileDrawing* metafileDrawing();

} // namespace kova::platform
