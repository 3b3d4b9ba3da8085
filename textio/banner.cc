#include "textio/banner.h"

namespace looprange {

std::string_view banner() {
  return "         INTERFERENCE RANGE CALCULATION\n"
         "                  Version 1.10.\n"
         "\n"
         "              Copyright (c) looprange developers, MIT licence\n"
         "\n"
         "This program calculates the interference range of an \n"
         "inductive loop system from the measured magnetic field \n"
         "strength at a given measuring range according to the propagation\n"
         "model given in the ERC Report 69.\n"
         "\n"
         "For the calculation data about the groundwave propagation\n"
         "from the ITU-R PN.368-7 has to be inputted as well as the\n"
         "noise fieldstrength, which has been derived from the ITU-R\n"
         "Recommendation P.372.\n"
         "These data is supplied with this program as two graphics. \n"
         "==========================================================\n"
         "\n"
         "\n";
}

}  // namespace looprange
