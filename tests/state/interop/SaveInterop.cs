// Reads and writes save records with the runtime's own binary formatter, so that the game's
// save files are checked against a second implementation of the format.
//   SaveInterop.exe read FILE    prints every member as name=value, one a line
//   SaveInterop.exe write FILE   sets members from name=value lines on standard input, then
//                                writes the record
using System;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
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

// The game's files name their own library; any library's DataSave is ours.
sealed class AnyLibrary : SerializationBinder {
    public override Type BindToType(string assemblyName, string typeName) {
        if (typeName == "DataSave") return typeof(DataSave);
        throw new SerializationException("unexpected type " + typeName + " in " + assemblyName);
    }
}

static class SaveInterop {
    static int Main(string[] args) {
        if (args.Length != 2) {
            Console.Error.WriteLine("usage: SaveInterop.exe read|write FILE");
            return 2;
        }
        var formatter = new BinaryFormatter();
        formatter.Binder = new AnyLibrary();
        if (args[0] == "read") {
            DataSave record;
            using (var file = File.OpenRead(args[1])) record = (DataSave)formatter.Deserialize(file);
            foreach (FieldInfo f in typeof(DataSave).GetFields()) {
                object v = f.GetValue(record);
                Console.WriteLine(f.Name + "=" + (v is bool ? ((bool)v ? "true" : "false") : v.ToString()));
            }
            return 0;
        }
        if (args[0] == "write") {
            var record = new DataSave();
            string line;
            while ((line = Console.In.ReadLine()) != null) {
                int eq = line.IndexOf('=');
                if (eq < 0) continue;
                FieldInfo f = typeof(DataSave).GetField(line.Substring(0, eq));
                if (f == null) {
                    Console.Error.WriteLine("unknown member " + line.Substring(0, eq));
                    return 2;
                }
                string text = line.Substring(eq + 1);
                f.SetValue(record, f.FieldType == typeof(bool) ? (object)bool.Parse(text) : (object)int.Parse(text));
            }
            using (var file = File.Create(args[1])) formatter.Serialize(file, record);
            return 0;
        }
        Console.Error.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
