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
