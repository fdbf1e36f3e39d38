-- Tables of the equipment catalogue. The programs read most columns by position, so the
-- order of the columns in each table is part of the file's form; names matter only where a
-- query names them.

CREATE TABLE VRVinS (
  Mod TEXT, Tip TEXT, Ind REAL,
  Cap1 REAL, Cap2 REAL, Cap3 REAL, Cap4 REAL, Cap5 REAL, Cap6 REAL,
  Adp1 REAL, Adp2 REAL, Adp3 REAL, Adp4 REAL, Adp5 REAL, Adp6 REAL,
  Heating REAL, Price REAL, Extra1 REAL, Extra2 REAL, Note TEXT,
  Ent1 REAL, Ent2 REAL, Ent3 REAL, Ent4 REAL, Ent5 REAL, Ent6 REAL,
  Prd1 REAL, Prd2 REAL, Prd3 REAL, Prd4 REAL, Prd5 REAL, Prd6 REAL,
  Extra3 REAL, Extra4 REAL, Code TEXT,
  html TEXT
);

CREATE TABLE VRVoutS (
  Mod TEXT, System TEXT, Series TEXT, Line TEXT, Refrigerant TEXT,
  MaxUnits INTEGER, MinUnits INTEGER, MaxLoad REAL, MinLoad REAL, SIndMax REAL, SIndMin REAL,
  Price REAL, CoolCap REAL, HeatCap REAL, Pos14 TEXT, Val15 REAL, Val16 REAL,
  Combined INTEGER, Pos18 TEXT, Joint1 REAL, Joint2 REAL, NumModul INTEGER,
  Module1 TEXT, Module1A REAL, Module1B REAL,
  Module2 TEXT, Module2A REAL, Module2B REAL,
  Module3 TEXT, Module3A REAL, Module3B REAL,
  Module4 TEXT, Module4A REAL, Module4B REAL,
  Weight REAL, Val35 REAL, Noise REAL, Val37 REAL, Val38 REAL, Val39 REAL, Val40 REAL, Val41 REAL,
  MaxTotalLength REAL, MaxOutdoorToFar REAL, MaxBranchToFar REAL,
  ClassIn TEXT, html TEXT
);

CREATE TABLE VRVoutSs (
  Mod TEXT, Zag INTEGER, C1 REAL, C2 REAL, C3 REAL, C4 REAL, C5 REAL, C6 REAL
);

CREATE TABLE Opzii (
  Kod TEXT, Model TEXT, NameOp TEXT, EdIzm TEXT, Grp TEXT, Kol REAL, Price REAL, Prim TEXT
);

CREATE TABLE Obsh (Block TEXT, Opzii TEXT);

CREATE TABLE NeObsh (Block TEXT, Opzii TEXT, Prim TEXT);

CREATE TABLE RefnetNew (
  Series TEXT, Kind TEXT, Mode INTEGER, KeyText TEXT, IndexBound INTEGER,
  Code TEXT, Name TEXT,
  Rule1 INTEGER, Threshold1 INTEGER, Code1 TEXT, Name1 TEXT,
  Rule2 INTEGER, Threshold2 INTEGER, CodeB TEXT, NameB TEXT,
  code2 INTEGER
);

CREATE TABLE Refnet (Code TEXT, Line INTEGER, Port INTEGER, Dia REAL);

CREATE TABLE Reducer (CodeRef TEXT, Type INTEGER, OD REAL, ID REAL, Numb INTEGER);

CREATE TABLE NewReducer (Code TEXT, PipeDia REAL, JointDia REAL);

CREATE TABLE KolReducer (KolReduc INTEGER, CodeRefnet TEXT);

CREATE TABLE room_ (
  Num INTEGER, Type TEXT, h REAL, Tr REAL, KL1 REAL, KSw REAL, KQeq REAL, KQl REAL,
  Kgven1 REAL, Kgven2 REAL, Kgven3 REAL, Knp REAL, KQst REAL, KQsm REAL, KQfl REAL, KQcel REAL,
  KQw2 REAL, KQw3 REAL, KQpp REAL, KQpex REAL
);

CREATE TABLE City_ (Ind INTEGER, CityName TEXT, lat INTEGER, ent REAL, tem REAL, ddhp REAL);

CREATE TABLE radiation_ (
  lat INTEGER, north REAL, n_east_west REAL, east_west REAL, s_east_west REAL, south REAL, no_rad REAL
);
