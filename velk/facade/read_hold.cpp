#include "read_hold.h"

#include <memory>

namespace
{

int g_holds = 0;
std::unique_ptr<CReadHold::Answers> g_answers;

} // namespace

CReadHold::CReadHold()
{
    if (g_holds++ == 0)
        g_answers = std::make_unique<Answers>();
}

CReadHold::~CReadHold()
{
    if (--g_holds == 0)
        g_answers.reset();
}

CReadHold::Answers* CReadHold::Held()
{
    return g_answers.get();
}
