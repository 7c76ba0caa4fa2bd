// The editor's images by id. The ids are those of the image name table
// (EditorBitmaps.cpp), one per name in id order, so a new image takes the
// next id and a name there. A plain header: tests read it without the kit.
#pragma once

#include <cstdint>

namespace vyk {

enum ImageId : int32_t {
    kImageMainBackground = 128,  // the window's size and background
    kImageTube = 129,            // the column sliders' film strip
    kImageSliderHandle = 130,    // never requested
    kImageValueBack = 131,
    kImageMinBack = 132,
    kImageMaxBack = 133,
    kImageUnitsBack = 134,   // the description fields
    kImageMidiButton = 135,  // the learn indicator
    kImageArrowUp = 136,
    kImageArrowDown = 137,
    kImageScrollHandle = 138,
    kImageAboutBox = 139,
    kImageClipButton = 140,
    kImageOldPresetButton = 141,
    kImageMenuBack = 142,
    kImageMenuBackDown = 143,
    kImageMenu = 144,  // the small panel menus
    kImageMenuDown = 145,
    kImageMainPageBackground = 146,  // the main page's container: the same file as 128
    kImageEdit = 147,                // a panel's frequency field
    kImagePageButton = 148,
    kImageModulePageBackground = 149,
    kImageProcLabelCutoffSlope = 150,
    kImageProcLabelHoldTime = 151,
    kImageProcLabelLoFreqHiFreq = 152,
    kImageProcLabelSemitones = 153,
    kImageProcLabelTime = 154,
    kImageProcLabelTimeConThresh = 155,
    kImageProcTextHz = 156,
    kImageProcTextMs = 157,
    kImageProcTextPercent = 158,
    kImageProcTextQ = 159,
    kImageProcTextSt = 160,
    kImageProcTextNd = 161,
    kImageProcTextRd = 162,
    kImageProcTextTh = 163,
    kImageNoteLabelFrequency = 164,
    kImagePhaseOscPhaseLabel = 165,
    kImagePhaseLfoModLabel = 166,
    kImagePhaseIntervalLabel = 167,
    kImageDestModAmp = 168,
    kImageOutputLabel = 169,
    kImageOutputTextPercent = 170,
    kImageMainLabelSource = 171,
    kImageMainLabelProcess = 172,
    kImageMainLabelMod = 173,
    kImageEditMedium = 174,  // a panel's amount and level fields
    kImageEditSmall = 175,   // a panel's phase and process value fields
    kImageModuleOn1 = 176,   // the on/off buttons of modules 1 to 8: 176 to 183
    kImageModuleOn8 = 183,
    kImageOutL = 184,
    kImageOutR = 185,
    kImageMenuWide = 186,  // the wide panel menus
    kImageMenuWideDown = 187,
    kImageSmallButton = 188,  // Randomize, tempo sync, markers
    kImageLearnLamp = 189,
};

constexpr int32_t kFirstImageId = kImageMainBackground;
constexpr int32_t kLastImageId = kImageLearnLamp;
constexpr int32_t kNumImageIds = kLastImageId - kFirstImageId + 1;

// The on/off button image of module m (0 to 7).
constexpr ImageId ModuleOnImage(int32_t m) { return ImageId(kImageModuleOn1 + m); }
static_assert(ModuleOnImage(7) == kImageModuleOn8);

}  // namespace vyk
