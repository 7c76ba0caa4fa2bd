/*
 * Builds the table that ties each editor image id to the base name of its file, and checks at
 * compile time that the table covers every id in order. EditorImages hands the kit an image set
 * made of that table, a folder found beside the plug-in's shared object, and DrawBuiltinImage as
 * the provider. InstallEditorResources registers that set and the X11 window backend in a single
 * guarded step for the whole process.
 */
#include "editor/EditorBitmaps.h"

#include <mutex>

#include "editor/BuiltinImages.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/x11/X11Window.h"

namespace vyk {

// Entries must stay in id order with no gaps, or the static_assert below fails the build.
// kImageMainBackground and kImageMainPageBackground both name main_background, so they load the
// same file.
constexpr gui::BitmapName gBitmapNames[kNumBitmaps] = {
    {kImageMainBackground, "main_background"},
    {kImageTube, "tube"},
    {kImageSliderHandle, "slider-handle"},
    {kImageValueBack, "current-value-back"},
    {kImageMinBack, "min-value-back"},
    {kImageMaxBack, "max-value-back"},
    {kImageUnitsBack, "units-back"},
    {kImageMidiButton, "midi-button"},
    {kImageArrowUp, "scrollbar-arrow-up"},
    {kImageArrowDown, "scrollbar-arrow-down"},
    {kImageScrollHandle, "scrollbar-handle"},
    {kImageAboutBox, "about-box"},
    {kImageClipButton, "clip_button"},
    {kImageOldPresetButton, "old-preset-button"},
    {kImageMenuBack, "menu_back"},
    {kImageMenuBackDown, "menu_back_down"},
    {kImageMenu, "menu"},
    {kImageMenuDown, "menu_down"},
    {kImageMainPageBackground, "main_background"},
    {kImageEdit, "edit"},
    {kImagePageButton, "preset_editor_on"},
    {kImageModulePageBackground, "edit_screen_background"},
    {kImageProcLabelCutoffSlope, "proc_label_cutoffslope"},
    {kImageProcLabelHoldTime, "proc_label_holdtime"},
    {kImageProcLabelLoFreqHiFreq, "proc_label_lofreqhifreq"},
    {kImageProcLabelSemitones, "proc_label_semitones"},
    {kImageProcLabelTime, "proc_label_time"},
    {kImageProcLabelTimeConThresh, "proc_label_timeconthresh"},
    {kImageProcTextHz, "proc_text_hz"},
    {kImageProcTextMs, "proc_text_ms"},
    {kImageProcTextPercent, "proc_text_percent"},
    {kImageProcTextQ, "proc_text_q"},
    {kImageProcTextSt, "proc_text_st"},
    {kImageProcTextNd, "proc_text_nd"},
    {kImageProcTextRd, "proc_text_rd"},
    {kImageProcTextTh, "proc_text_th"},
    {kImageNoteLabelFrequency, "note_label_frequency"},
    {kImagePhaseOscPhaseLabel, "phase_ophase_label"},
    {kImagePhaseLfoModLabel, "phase_lfomod_label"},
    {kImagePhaseIntervalLabel, "phase_ms_interval_label"},
    {kImageDestModAmp, "dest_modamp"},
    {kImageOutputLabel, "output_label"},
    {kImageOutputTextPercent, "output_text_percent"},
    {kImageMainLabelSource, "main_label_source"},
    {kImageMainLabelProcess, "main_label_process"},
    {kImageMainLabelMod, "main_label_mod"},
    {kImageEditMedium, "edit_medium"},
    {kImageEditSmall, "edit_small"},
    {ModuleOnImage(0), "1_on"},
    {ModuleOnImage(1), "2_on"},
    {ModuleOnImage(2), "3_on"},
    {ModuleOnImage(3), "4_on"},
    {ModuleOnImage(4), "5_on"},
    {ModuleOnImage(5), "6_on"},
    {ModuleOnImage(6), "7_on"},
    {ModuleOnImage(7), "8_on"},
    {kImageOutL, "L_on"},
    {kImageOutR, "R_on"},
    {kImageMenuWide, "menu_wide"},
    {kImageMenuWideDown, "menu_wide_down"},
    {kImageSmallButton, "small_button_on"},
    {kImageLearnLamp, "midi-learn-led"},
};

namespace {
// One name for each id, in id order: the loader finds a name by its
// position.
constexpr bool EveryIdNamedInOrder() {
    // Checks that the entry at position i carries id kFirstBitmapId + i and a name. For example,
    // with a first id of 100, the fourth entry must carry 103.
    for (int32_t i = 0; i < kNumBitmaps; ++i)
        if (gBitmapNames[i].id != kFirstBitmapId + i || !gBitmapNames[i].name) return false;
    return true;
}
// Runs at compile time, so an entry that is out of order or missing its name stops the build
// instead of loading the wrong image at run time.
static_assert(EveryIdNamedInOrder());
}  // namespace

gui::ResourceImages EditorImages() {
    gui::ResourceImages images;
    images.firstId = kFirstBitmapId;
    images.names = gBitmapNames;
    images.count = kNumBitmaps;
    // This function lives in the plug-in's own shared object.
    images.folder = gui::FolderBesideModule(reinterpret_cast<const void*>(&EditorImages), kImageFolderName);
    images.provider = &DrawBuiltinImage;
    return images;
}

void InstallEditorResources() {
    // A function-local once_flag: the first caller does the setup while any concurrent callers
    // wait for it to finish, and every later call returns at once.
    static std::once_flag once;
    std::call_once(once, [] {
        gui::SetResourceImages(EditorImages());
        gui::x11::UseX11Windows();
    });
}

}  // namespace vyk
