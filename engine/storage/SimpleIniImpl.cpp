// Debian's SimpleIni.h holds only the declarations unless SI_IMPLEMENTATION is
// defined; this one file compiles the INI parser every other file uses.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

template class CSimpleIniTempl<char, SI_GenericNoCase<char>, SI_ConvertA<char>>;
