#pragma once

class Printer;
struct Context;

// mnu_FzCVdrucken: asks for the heading, lets the user choose the printer and prints the CV
// list (printedListLines). An empty heading or a cancelled printer choice prints nothing; a
// printer that fails shows message text 229.
void mnu_FzCVdrucken(Context& ctx, Printer& printer);
