#pragma once
// Every control, one header a family.
#include "bars.h"
#include "choices.h"
#include "control.h"
#include "labels.h"
#include "pushbutton.h"
#include "shapes.h"
#include "textbox.h"
