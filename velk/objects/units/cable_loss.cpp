/*
 * Formats a cable loss for display: 0.5 read with srOK becomes "0.500 dB", and with any other
 * result the number is ignored.
 */
#include "cable_loss.h"

CString CableLossText(ServiceResult result, double loss)
{
    CString text("Unknown");
    if (result == srOK)
        text.Format("%3.3f dB", loss);
    return text;
}
