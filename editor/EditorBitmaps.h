// The editor's images by id (ImageIds.h) and its two colour constants.
#pragma once

#include <cstdint>

#include "editor/DialogLook.h"
#include "editor/ImageIds.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/GuiTypes.h"

namespace vyk {

constexpr int32_t kFirstBitmapId = kFirstImageId;
constexpr int32_t kNumBitmaps = kNumImageIds;

// One entry per id in id order: the base name of the image's file.
extern const gui::BitmapName gBitmapNames[kNumBitmaps];

// The selected row's text in both lists, and the selection's back colour in
// the list that has the keyboard focus and in the other one: the key blue of
// the images' palette, which the light text reads well on and which a user
// tells from the focused black at a glance.
constexpr gui::CColor kSelectedTextCColor{212, 236, 255, 255};
constexpr gui::CColor kFocusedSelectionCColor{0, 0, 0, 255};
constexpr gui::CColor kUnfocusedSelectionCColor = look::kKeyOnBottom;

// The folder beside the plug-in where a user's own image files are looked
// for, under the names of gBitmapNames.
constexpr const char* kImageFolderName = "Vykarion-images";

// Images by id for the editor: gBitmapNames, the user's folder beside the
// plug-in, and the drawn images in place of missing files.
gui::ResourceImages EditorImages();

// Sets the kit up for the editor (once per process, any thread): its images
// and X11 windows.
void InstallEditorResources();

}  // namespace vyk
