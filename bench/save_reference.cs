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

[Serializable]
public class DataSave {
    public bool InicioJuego;
    public bool Espanol;
    public bool Ingles = true;
    public bool Portugues;
    public bool Extras;
    public bool Coleccionable_1;
    public bool Coleccionable_2;
    public bool Coleccionable_3;
    public int numeroColeccionables;
    public bool ghost_Obtenido;
    public bool ghost_ON;
    public int numeroMuertesBici;
    public int numeroMuertesEd;
    public int numeroMuertesGusano;
    public int numeroMuertesNave;
    public int numeroMuertesPronch;
    public int horas;
    public int minutos;
    public int segundos;
    public bool scena_1, scena_2, scena_3, scena_4, scena_4y5, scena_5, scena_5_1;
    public bool scena_5_2_1, scena_5_2_2, scena_5_2_3, scena_5_2_4, scena_5_2_5, scena_5_2_6;
    public bool scena_5_3, scena_5_4, scena_5_6, scena_5_7, scena_5_8, scena_5_10, scena_5_11;
    public bool scena_5_12, scena_5_14, scena_5_15, scena_5_17, scena_6, scena_7, scena_7y8;
    public bool scena_8, scena_9, scena_11, scena_11y12, scena_12, scena_14, scena_15, scena_16;
    public bool scena_17, scena_19, scena_Alternative_1, scena_Alternative_0_1, scena_20;
    public bool scena_14_copia, scena_14y15;
    public int final_0;
    public int final_1;
    public int final_2;
}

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
