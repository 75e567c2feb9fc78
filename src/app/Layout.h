#pragma once

namespace app {

class TForm1;

// Places and sizes the list screen and the editor from the client size.
void groesseanpassen(TForm1& f);

}  // namespace app
