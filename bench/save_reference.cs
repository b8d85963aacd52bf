// The reference for the save record in memory: the runtime's own binary formatter writing and
// reading the same record as bench/save_file.cpp's sample, into and out of a memory stream.
// bench/save_ratio.sh builds it with mcs, runs it under mono beside build/save_file and prints
// the ratios.
//   save_reference.exe [ROUNDS]   prints "encode_ns=..." and "decode_ns=...", medians of ROUNDS
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

static class SaveReference {
    // One round: enough calls to last a few milliseconds; the figure is nanoseconds per call.
    const int Calls = 2000;

    static double Median(List<double> v) {
        v.Sort();
        return v[v.Count / 2];
    }

    static int Main(string[] args) {
        int rounds = args.Length > 0 ? int.Parse(args[0]) : 15;
        var record = new DataSave {
            InicioJuego = true, Espanol = true, Ingles = false, numeroColeccionables = 2,
            horas = 1, minutos = 42, segundos = 7, scena_5_3 = true, final_1 = 4,
        };
        var formatter = new BinaryFormatter();
        var stream = new MemoryStream();
        formatter.Serialize(stream, record);
        byte[] bytes = stream.ToArray();

        var encode = new List<double>();
        var decode = new List<double>();
        // The first rounds warm the just-in-time compiler and the formatter's caches.
        for (int r = -3; r < rounds; ++r) {
            var clock = Stopwatch.StartNew();
            for (int i = 0; i < Calls; ++i) {
                stream.SetLength(0);
                formatter.Serialize(stream, record);
                stream.ToArray();
            }
            double e = clock.Elapsed.TotalMilliseconds * 1e6 / Calls;
            clock.Restart();
            for (int i = 0; i < Calls; ++i) formatter.Deserialize(new MemoryStream(bytes));
            double d = clock.Elapsed.TotalMilliseconds * 1e6 / Calls;
            if (r >= 0) {
                encode.Add(e);
                decode.Add(d);
            }
        }
        Console.WriteLine("bytes=" + bytes.Length);
        Console.WriteLine("encode_ns=" + Median(encode).ToString("F0"));
        Console.WriteLine("decode_ns=" + Median(decode).ToString("F0"));
        return 0;
    }
}
