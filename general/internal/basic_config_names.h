// The names of the basic configurations: the filler of g_basicConfigTypeConvTableObj, which InitGeneral
// calls at its place among the tables.
#pragma once

void InitBasicConfigTable();
