// The correctly rounded e^x and ln x of MPFR, for the tests and fuzz targets
// only: the program itself never links MPFR.
#pragma once

#include <mpfr.h>

// Rounded to the nearest double, subnormals included.
inline double MpfrReference(double x, bool ln)
{
    mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t y;
    mpfr_init2(y, 53);
    mpfr_set_d(y, x, MPFR_RNDN);
    int inexact = ln ? mpfr_log(y, y, MPFR_RNDN) : mpfr_exp(y, y, MPFR_RNDN);
    inexact = mpfr_check_range(y, inexact, MPFR_RNDN);
    mpfr_subnormalize(y, inexact, MPFR_RNDN);
    double result = mpfr_get_d(y, MPFR_RNDN);
    mpfr_clear(y);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return result;
}
