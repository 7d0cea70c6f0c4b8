// Gets its value through CoreValue, declared here without a header, so linking needs core.cpp's
// definition.
int CoreValue();
int GeneralValue()
{
    return CoreValue();
}
