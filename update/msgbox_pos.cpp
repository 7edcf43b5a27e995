#include "update/msgbox_pos.h"

#include "ui/toolkit/effects.h"

void CenterNextMsgBox() { tk::ArmCentring(); }
