// Supplies the constant 1 that GeneralValue in general.cpp passes on.
int CoreValue()
{
    return 1;
}
