#include "machina.h"

namespace scansio {

void Machina::scandeversum()
{
    elide();
    notadiphthongos();
    metiresyllabas();
    conferschemata();
    if (scansiofacta)
        dividepedes();
}

} // namespace scansio
