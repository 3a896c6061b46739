// The three steering vectors of an outline walk.
//
// velocity is the walkers' step; turn is added to velocity at every step and
// turnStep to turn; turnStep is replaced by a fresh random vector every
// detailfz + 1 steps. All three are pairs of 32-bit floats, and every sum and
// quotient is rounded to 32 bits. Random numbers are taken from the host's
// source strictly in the order written below: tests replay exact sequences.
#pragma once

#include "generator_context.h"

namespace velmora {

// One random number r, taken as it is: [0, 1).
float unsignedComponent(RandomSource& random);
// A choice c = floor(2 r1) + 1, then r2: r2 when c is 1, r2 - 1 when c is 2.
float signedComponent(RandomSource& random);

// Divides a vector by its larger magnitude, so that component becomes +-1.
// A vector whose larger magnitude is already exactly 1 comes back as it is;
// signs never change and a zero component stays 0.
Vec2f maxNormalize(Vec2f v);

// A new turnStep: signed x, unsigned y (with "Shapes Fancy" a signed y drawn
// after it instead); tries with a zero component or equal magnitudes are
// drawn again whole. The single shape normalises it, the pattern part not.
Vec2f drawTurnStep(GeneratorContext& ctx);

// Start of an attempt: redrawCount 0, then velocity, turn and turnStep, each
// x signed and y unsigned, tries with a zero component drawn again whole.
void SteeringVectors(GeneratorContext& ctx);

// Once per step: counts the step, and every redrawLimit + 1 steps draws a
// new turnStep and takes detailfz as the next limit.
void turnStepRedraw(GeneratorContext& ctx);

// velocity += turn, turn += turnStep (each repeated while the sum has a zero
// component), each then normalised. velocity uses the turn from before.
void steer(GeneratorContext& ctx);

}  // namespace velmora
