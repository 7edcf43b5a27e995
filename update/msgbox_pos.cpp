#include "update/msgbox_pos.h"

#include "toolkit/effects.h"

void CenterNextMsgBox() { tk::ArmCentring(); }
