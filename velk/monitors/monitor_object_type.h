// The kinds of object a station monitor is started for. The same numbers travel with every report to
// the object manager, which finds the receiving object by kind and instance; they are not the object
// kind codes of the monitor object table.
#pragma once

enum MonitorObjectType : int
{
    motKolm = 0, // the station as a whole: listed, never started
    motDXU = 1,
    motTRU = 2,
    motECU = 3,
    motSO_CF = 4,
    motSO_TRXC = 5,
    motAO_TX = 6,
    motAO_RX = 7,
    motAO_TS0 = 8, // to motAO_TS0 + 7
    motAO_TF = 16,
    motAO_IS = 17,
    motAO_DP0 = 18, // to motAO_DP0 + 3
    motAO_CON = 22,
    motAO_MCTR0 = 23, // to motAO_MCTR0 + 11
};

constexpr int kMonitorObjectTypes = 35;
