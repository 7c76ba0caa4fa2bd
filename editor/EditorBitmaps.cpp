#include "editor/EditorBitmaps.h"

#include <mutex>

#include "editor/BuiltinImages.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/x11/X11Window.h"

namespace vyk {

const gui::BitmapName gBitmapNames[kNumBitmaps] = {
    {128, "main_background"},
    {129, "tube"},
    {130, "slider-handle"},
    {131, "current-value-back"},
    {132, "min-value-back"},
    {133, "max-value-back"},
    {134, "units-back"},
    {135, "midi-button"},
    {136, "scrollbar-arrow-up"},
    {137, "scrollbar-arrow-down"},
    {138, "scrollbar-handle"},
    {139, "about-box"},
    {140, "clip_button"},
    {141, "old-preset-button"},
    {142, "menu_back"},
    {143, "menu_back_down"},
    {144, "menu"},
    {145, "menu_down"},
    {146, "main_background"},
    {147, "edit"},
    {148, "preset_editor_on"},
    {149, "edit_screen_background"},
    {150, "proc_label_cutoffslope"},
    {151, "proc_label_holdtime"},
    {152, "proc_label_lofreqhifreq"},
    {153, "proc_label_semitones"},
    {154, "proc_label_time"},
    {155, "proc_label_timeconthresh"},
    {156, "proc_text_hz"},
    {157, "proc_text_ms"},
    {158, "proc_text_percent"},
    {159, "proc_text_q"},
    {160, "proc_text_st"},
    {161, "proc_text_nd"},
    {162, "proc_text_rd"},
    {163, "proc_text_th"},
    {164, "note_label_frequency"},
    {165, "phase_ophase_label"},
    {166, "phase_lfomod_label"},
    {167, "phase_ms_interval_label"},
    {168, "dest_modamp"},
    {169, "output_label"},
    {170, "output_text_percent"},
    {171, "main_label_source"},
    {172, "main_label_process"},
    {173, "main_label_mod"},
    {174, "edit_medium"},
    {175, "edit_small"},
    {176, "1_on"},
    {177, "2_on"},
    {178, "3_on"},
    {179, "4_on"},
    {180, "5_on"},
    {181, "6_on"},
    {182, "7_on"},
    {183, "8_on"},
    {184, "L_on"},
    {185, "R_on"},
    {186, "menu_wide"},
    {187, "menu_wide_down"},
    {188, "small_button_on"},
    {189, "midi-learn-led"},
};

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
    static std::once_flag once;
    std::call_once(once, [] {
        gui::SetResourceImages(EditorImages());
        gui::x11::UseX11Windows();
    });
}

}  // namespace vyk
