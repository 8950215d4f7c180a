#pragma once

// The coaxial line characterisation behind the coax calculator: the input
// impedance of a cable with its far end short-circuited (Zsc) and open (Zoc),
// its length and the frequency give its characteristic impedance, matched loss
// and velocity factor, with the texts the dialog shows.
//
//   Zo    = sqrt(Zsc Zoc)                       principal root
//   rho   = (Zsc - Zo) / (Zsc + Zo)
//   loss  = 10 log10(1 / |rho|)                 dB
//   theta = (180 - arg(rho) kDegreesPerRadian) * 0.5
//   K     = lengthFeet * kCoaxMetresPerFoot * frequencyMhz * 1.2008165552575754
//   velocity factor = K / theta, with 180 added to theta while that is above 1
//
// Zo, rho, loss and theta come from calc/coax_point.h, which the swept
// characterisation shares. theta is the electrical length in degrees modulo a
// half turn and K the free-space electrical length in degrees; the search
// takes the fewest half turns for which the cable is no faster than light. A
// factor still above 1 when the search gives up is flagged invalid; the caller
// reports it.

#include <string>

#include "calc/impedance.h"

namespace quil {

// The foot of the calculator's length, in metres.
inline constexpr double kCoaxMetresPerFoot = 0.30480061269799963;

// The readings; the initial values are those the coax dialog opens with.
struct CoaxReadings {
    double shortResistance = 4.8;   // real part of Zsc, ohms
    double shortReactance = -11.2;  // imaginary part of Zsc, ohms
    double openResistance = 85;     // real part of Zoc, ohms
    double openReactance = 179;     // imaginary part of Zoc, ohms
    double lengthFeet = 100;        // physical length of the cable, feet
    double frequencyMhz = 7.15;     // measurement frequency, MHz
};

struct CoaxSolution {
    Impedance zo;                        // characteristic impedance, ohms
    double lossDb = 0;                   // matched loss of the cable, dB
    double velocityFactor = 0;           // as the search left it
    bool velocityFactorInvalid = false;  // above 1 after the search
    std::string zoMagnitudeText;
    std::string zoAngleText;         // degrees
    std::string velocityFactorText;  // "Invalid" when flagged
    std::string lossText;
};

// The message the caller shows when the velocity factor is flagged invalid.
inline constexpr const char* kInvalidVelocityFactorMessage =
    "Error -  A value of VF > 1.0 is impossible!";

// Pure, and quick for any input: the half-turn search is bounded.
CoaxSolution CharacteriseCoax(const CoaxReadings& readings);

}  // namespace quil
