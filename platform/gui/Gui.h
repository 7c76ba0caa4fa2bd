// The GUI kit in one include: views, frame, controls, bitmaps, drawing
// contexts and the editor base.
#pragma once

#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CControls.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CView.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/GuiTypes.h"
#include "platform/gui/TextFit.h"
