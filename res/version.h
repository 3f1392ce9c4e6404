// The program's version: the version record and the About page both take it
// from here, and the browser page the record's maker and copyright.
#pragma once

#define TESSALY_VERSION_MAJOR 1
#define TESSALY_VERSION_MINOR 1
#define TESSALY_VERSION_PATCH 0
#define TESSALY_RELEASE_DATE "October 2008"
#define TESSALY_COMPANY_NAME "The Tessaly authors"
#define TESSALY_COPYRIGHT "Copyright (C) the Tessaly authors"

// The fixed file and product version of the version record, deliberately not
// the release number: the record's strings and the About page name the release.
#define TESSALY_FIXED_VERSION 1, 0, 2, 1

#define TESSALY_TEXT_(x) #x
#define TESSALY_TEXT(x) TESSALY_TEXT_(x)

// clang-format off
// "1.1.0", as the About page shows it
#define TESSALY_VERSION_TEXT                                                   \
    TESSALY_TEXT(TESSALY_VERSION_MAJOR) "." TESSALY_TEXT(TESSALY_VERSION_MINOR) \
    "." TESSALY_TEXT(TESSALY_VERSION_PATCH)

// "1, 1, 0, 0", as the version record's strings give it
#define TESSALY_VERSION_RECORD_TEXT                                                \
    TESSALY_TEXT(TESSALY_VERSION_MAJOR) ", " TESSALY_TEXT(TESSALY_VERSION_MINOR) \
    ", " TESSALY_TEXT(TESSALY_VERSION_PATCH) ", 0"
// clang-format on
