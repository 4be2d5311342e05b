#pragma once

struct Context;
enum class StepScale;

// Speed steps made in one scale (StepScale, app/context.h) are no steps for a decoder of the other:
// a series that writes them first measures the decoder it reaches (measureForSeries,
// link/schreibe_cv.h) and sends none of them where the scales differ.

// Whether decoders of family `family` keep a speed table in CV70 to CV97: every vehicle decoder
// but the trailer decoder, whose CVs there mean something else, and no module.
bool hasSpeedTable(int family);

// The scale the speed steps waiting to be written were made in: a table taken over, that of the
// editor it was made in; any other step, typed or a list's, that of the decoder the table belongs to.
StepScale waitingStepScale(const Context& ctx);

// Whether the decoder measured for the running write refuses a value for CV `cv`: a speed step,
// made in another scale than the decoder's. False while no measure holds.
bool stepScaleRefuses(const Context& ctx, int cv);
