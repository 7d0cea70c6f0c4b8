/*
 * Appends constant text without calling the base class: the identity labels stay blank and the
 * last line is left unended.
 */
#include "ifb.h"

void CIFB_Obj::GetInfo(CString& info)
{
    info += "HW Info:\r\n";
    info += "  Type: ";
    info += "\r\n  Product No: ";
    info += "\r\n  Serial No: ";
    info += "\r\n  HW Rev: ";
    info += "\r\n  Comment: ";
    info += "\r\n  Production Date: Undefined";
    info += "\r\n  Service Date: Undefined";
    info += "\r\nIDB Info:\r\n";
    info += "  Cabinet: 0";
}
