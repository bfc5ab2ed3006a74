// Holds the embedded pictures and translations; the resource compiler adds the data.
