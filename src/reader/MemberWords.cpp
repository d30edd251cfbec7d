#include "reader/MemberWords.h"

#include "platform/NameCollation.h"

bool NamesEvent(const std::string& Name)
{
    return Name.size() >= 2 && UpperChar(Name[0]) == 'O' && UpperChar(Name[1]) == 'N';
}
