#pragma once

namespace tuko {

class TForm1;
class TForm2;

// The two windows of the program, set as their creation begins.
extern TForm1* Form1;
extern TForm2* Form2;

}  // namespace tuko
