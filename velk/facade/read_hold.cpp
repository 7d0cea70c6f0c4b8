#include "read_hold.h"

namespace
{

int g_holds = 0;
// Lives for the run: a hold that keeps a few answers, as each cable's connection list does, allocates
// nothing once the first holds have grown the room.
CReadHold::Answers g_answers;

} // namespace

CReadHold::CReadHold()
{
    ++g_holds;
}

CReadHold::~CReadHold()
{
    if (--g_holds == 0)
        g_answers.Clear();
}

CReadHold::Answers* CReadHold::Held()
{
    return g_holds > 0 ? &g_answers : nullptr;
}
