#pragma once
/* The published interface of the encoder library liblame_enc.so: six
 * operations with C linkage and the configuration record they start from.
 * The program loads the library at run time and finds the operations by
 * name, so names, argument order and the record's layout are fixed. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t BE_ERR;
typedef uintptr_t HBE_STREAM; /* opaque; 0 is never a valid stream */

enum {
    BE_ERR_SUCCESSFUL = 0,
    BE_ERR_INVALID_FORMAT = 1,            /* not a record this library reads */
    BE_ERR_INVALID_FORMAT_PARAMETERS = 2, /* settings the encoder refuses */
    BE_ERR_NO_MORE_HANDLES = 3,
    BE_ERR_INVALID_HANDLE = 4,
    BE_ERR_BUFFER_TOO_SMALL = 5,
    BE_ERR_FILE = 6                       /* the MP3 file could not be updated */
};

enum { BE_CONFIG_LAME = 256, BE_CONFIG_VERSION = 1, BE_CONFIG_SIZE = 331 };

/* Channel modes of BE_CONFIG.mode. */
enum { BE_MP3_MODE_STEREO = 0, BE_MP3_MODE_JSTEREO = 1, BE_MP3_MODE_DUALCHANNEL = 2, BE_MP3_MODE_MONO = 3 };

/* MPEG versions of BE_CONFIG.mpegVersion. */
enum { BE_MPEG2 = 0, BE_MPEG1 = 1 };

/* Byte for byte the record callers fill: little-endian 32-bit fields, no
 * padding, 331 bytes, every byte not named here zero. */
#pragma pack(push, 1)
typedef struct BE_CONFIG {
    uint32_t kind;           /* BE_CONFIG_LAME */
    uint32_t structVersion;  /* BE_CONFIG_VERSION */
    uint32_t structSize;     /* BE_CONFIG_SIZE */
    uint32_t sampleRate;     /* input samples per second */
    uint32_t reSampleRate;   /* output rate; 0 keeps the input rate */
    int32_t mode;            /* BE_MP3_MODE_* */
    uint32_t bitRate;        /* kbit/s, constant */
    uint32_t maxBitRate;     /* unused: only constant bit rate is offered */
    int32_t preset;          /* encoder quality 0 (best) to 9 (fastest) */
    uint32_t mpegVersion;    /* BE_MPEG2 or BE_MPEG1; must match the rate */
    uint32_t psyModel;       /* unused */
    uint32_t emphasis;
    int32_t privateBit;
    int32_t crc;
    int32_t copyright;
    int32_t original;
    int32_t writeVbrHeader;  /* reserve the first frame for the Info tag */
    int32_t enableVbr;       /* must be 0 */
    int32_t vbrQuality;      /* unused */
    uint8_t reserved[255];
} BE_CONFIG;
#pragma pack(pop)

#ifdef __cplusplus
#define BE_STATIC_ASSERT static_assert
#else
#define BE_STATIC_ASSERT _Static_assert
#endif
BE_STATIC_ASSERT(sizeof(BE_CONFIG) == BE_CONFIG_SIZE, "record size");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, kind) == 0, "kind");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, structVersion) == 4, "structVersion");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, structSize) == 8, "structSize");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, sampleRate) == 12, "sampleRate");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, reSampleRate) == 16, "reSampleRate");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, mode) == 20, "mode");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, bitRate) == 24, "bitRate");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, maxBitRate) == 28, "maxBitRate");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, preset) == 32, "preset");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, mpegVersion) == 36, "mpegVersion");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, psyModel) == 40, "psyModel");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, emphasis) == 44, "emphasis");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, privateBit) == 48, "privateBit");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, crc) == 52, "crc");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, copyright) == 56, "copyright");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, original) == 60, "original");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, writeVbrHeader) == 64, "writeVbrHeader");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, enableVbr) == 68, "enableVbr");
BE_STATIC_ASSERT(offsetof(BE_CONFIG, vbrQuality) == 72, "vbrQuality");
#undef BE_STATIC_ASSERT

/* Opens a stream. samplesPerChunk is the most 16-bit samples (interleaved
 * when stereo) one beEncodeChunk takes; outputBufferSize the bytes its output
 * buffer, and that of beDeinitStream, must hold. */
typedef BE_ERR (*BEINITSTREAM)(const BE_CONFIG* config, uint32_t* samplesPerChunk,
                               uint32_t* outputBufferSize, HBE_STREAM* stream);
typedef BE_ERR (*BEENCODECHUNK)(HBE_STREAM stream, uint32_t sampleCount, const int16_t* samples,
                                uint8_t* output, uint32_t* outputBytes);
/* Flushes the last frames. */
typedef BE_ERR (*BEDEINITSTREAM)(HBE_STREAM stream, uint8_t* output, uint32_t* outputBytes);
/* Releases the encoder; its Info tag stays available to beWriteInfoTag. */
typedef BE_ERR (*BECLOSESTREAM)(HBE_STREAM stream);
/* Writes the Info tag of the stream closed last over the first frame. */
typedef BE_ERR (*BEWRITEVBRHEADER)(const char* mp3Path);
/* Writes the stream's Info tag over the first frame of the finished file and
 * forgets the stream (closing it first if still open). */
typedef BE_ERR (*BEWRITEINFOTAG)(HBE_STREAM stream, const char* mp3Path);

#define BE_EXPORT __attribute__((visibility("default")))
BE_EXPORT BE_ERR beInitStream(const BE_CONFIG* config, uint32_t* samplesPerChunk,
                              uint32_t* outputBufferSize, HBE_STREAM* stream);
BE_EXPORT BE_ERR beEncodeChunk(HBE_STREAM stream, uint32_t sampleCount, const int16_t* samples,
                               uint8_t* output, uint32_t* outputBytes);
BE_EXPORT BE_ERR beDeinitStream(HBE_STREAM stream, uint8_t* output, uint32_t* outputBytes);
BE_EXPORT BE_ERR beCloseStream(HBE_STREAM stream);
BE_EXPORT BE_ERR beWriteVBRHeader(const char* mp3Path);
BE_EXPORT BE_ERR beWriteInfoTag(HBE_STREAM stream, const char* mp3Path);

#ifdef __cplusplus
}
#endif
