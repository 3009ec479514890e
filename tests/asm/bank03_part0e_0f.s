; Bank $03 $F000-$FFFF as the game runs it: the handler table and the 58 value handlers of
; the variant dispatcher ($03:C4A3), and the object of handler table T3a slot 21 (a slot in
; the table at $08D1 and the row table at $0952). Code that is not ours stays $DB (STP).

.p816
.smart -

.segment "CODE"
.org $8000

B02_DELETE    = $02D917         ; delete the record D (with its link)
B04_SAME_TYPE = $04D3E8         ; Y = 2 x the other records of list 1D18 of this type

.macro pad_to addr
  .res addr - *, $DB
.endmacro
.macro at addr
  .assert * = addr, error, "address drift"
.endmacro

; A value handler that stores both words and the byte (returns with an 8-bit accumulator).
.macro vlong w1, w2, b
  .a16
  lda #w1
  sta a:$1EA2
  lda #w2
  sta a:$1EA4
  sep #$20
  .a8
  lda #b
  sta a:$1E99
  rts
  .a16
.endmacro
; A value handler that stores the two words only.
.macro vshort w1, w2
  .a16
  lda #w1
  sta a:$1EA2
  lda #w2
  sta a:$1EA4
  rts
.endmacro
; A value handler that stores the byte only.
.macro vbyte b
  sep #$20
  .a8
  lda #b
  sta a:$1E99
  rts
  .a16
.endmacro

  pad_to $F50C
.i8
; ---- $F50C: handler table of the variant dispatcher (90 entries) ----
  at $F50C
  .word $F5C0, $F5E8, $F5E8, $F610, $F61D, $F637
  .word $F637, $F651, $F65E, $F67F, $F67F, $F6A0
  .word $F6AD, $F6BA, $F6D4, $F6E1, $F6FD, $F70A
  .word $F71E, $F732, $F75A, $F767, $F774, $F78E
  .word $F79B, $F7A8, $F7B5, $F7CF, $F804, $F818
  .word $F82C, $F854, $F868, $F87C, $F890, $F8CC
  .word $F8D9, $F8E6, $F8E6, $F91B, $F8A4, $F804
  .word $F7E3, $F935, $F942, $F5D4, $F5D4, $F5FC
  .word $F61D, $F62A, $F62A, $F644, $F65E, $F66B
  .word $F66B, $F693, $F6AD, $F6BA, $F6C7, $F6E1
  .word $F6F5, $F70A, $F71E, $F732, $F746, $F767
  .word $F774, $F781, $F79B, $F7A8, $F7B5, $F7C2
  .word $F7E3, $F7F0, $F82C, $F840, $F868, $F87C
  .word $F890, $F8A4, $F8D9, $F8E6, $F8F3, $F907
  .word $F928, $F8B8, $F818, $F7F0, $F942, $F94F

; ---- $F5C0-$F94F: value handlers ($1EA2, $1EA4, $1E99) ----
  at $F5C0
  vlong $0080, $0180, $02
  at $F5D4
  vlong $0200, $FF00, $0E
  at $F5E8
  vlong $FE00, $0500, $0E
  at $F5FC
  vlong $0100, $FF00, $02
  at $F610
  vshort $0300, $0000
  at $F61D
  vshort $0180, $0080
  at $F62A
  vshort $FC00, $0180
  at $F637
  vshort $0080, $0380
  at $F644
  vshort $F580, $0580
  at $F651
  vshort $FE00, $0000
  at $F65E
  vshort $FF00, $FD00
  at $F66B
  vlong $FE00, $FE00, $0E
  at $F67F
  vlong $FF80, $0180, $02
  at $F693
  vshort $0080, $0180
  at $F6A0
  vshort $FD80, $0000
  at $F6AD
  vshort $FE00, $FFE0
  at $F6BA
  vshort $F480, $FE80
  at $F6C7
  vshort $F200, $FDA0
  at $F6D4
  vshort $0080, $FB80
  at $F6E1
  vlong $0100, $FB80, $02
  at $F6F5
  vbyte $0C
  at $F6FD
  vshort $FF80, $FC00
  at $F70A
  vlong $0280, $FD00, $0E
  at $F71E
  vlong $0480, $0000, $02
  at $F732
  vlong $0680, $F600, $0E
  at $F746
  vlong $0680, $F900, $0E
  at $F75A
  vshort $0080, $0000
  at $F767
  vshort $0280, $FD00
  at $F774
  vshort $0080, $0000
  at $F781
  vshort $F600, $0200
  at $F78E
  vshort $0080, $0180
  at $F79B
  vshort $0100, $0100
  at $F7A8
  vshort $FD00, $0300
  at $F7B5
  vshort $FC80, $0280
  at $F7C2
  vshort $FD80, $FC00
  at $F7CF
  vlong $0180, $FA00, $0E
  at $F7E3
  vshort $0280, $FD00
  at $F7F0
  vlong $0080, $FC00, $0E
  at $F804
  vlong $0280, $0000, $02
  at $F818
  vlong $FA00, $FF80, $10
  at $F82C
  vlong $0180, $0000, $0E
  at $F840
  vlong $F300, $0000, $04
  at $F854
  vlong $0080, $0380, $02
  at $F868
  vlong $FD00, $0100, $10
  at $F87C
  vlong $FF80, $0000, $02
  at $F890
  vlong $0100, $0000, $02
  at $F8A4
  vlong $FD00, $0200, $10
  at $F8B8
  vlong $0480, $0200, $02
  at $F8CC
  vshort $0080, $0400
  at $F8D9
  vshort $0180, $0300
  at $F8E6
  vshort $0180, $0380
  at $F8F3
  vlong $F900, $0380, $10
  at $F907
  vlong $F900, $0200, $10
  at $F91B
  vshort $0080, $FF00
  at $F928
  vshort $0180, $FF80
  at $F935
  vshort $0180, $FF00
  at $F942
  vshort $0180, $0000
  at $F94F
  vshort $0080, $0000

; ---- T3a slot 21 object ----
  at $F95C
Slot21Root:
  .a8
  .i8
  ldx $01
  at $F95E
  jmp ($F961,x)
  at $F961
  .word Slot21Setup, Slot21Run, Slot21Leave

; state 0: uniqueness test, set-up, slot
  at $F967
Slot21Setup:
  jsl B04_SAME_TYPE
  at $F96B
  tya
  bne Slot21Delete
  at $F96E
  lda #$02
  sta $01
  lda #$01
  sta $03
  at $F976
  rep #$20
  .a16
  stz a:$00BF
  stz a:$00BD
  stz $05
  stz $08
  sep #$20
  .a8
  at $F984
  jsr Slot21Take
  at $F987
  rts

; state 4: free the slot, delete
  at $F988
Slot21Leave:
  ldx $02
  at $F98A
  stz a:$08D1,x
Slot21Delete:
  at $F98D
  jml B02_DELETE

; state 2: camera window test and computation
  at $F991
Slot21Run:
  rep #$20
  .a16
  lda a:$1E5D
  at $F996
  cmp #$0B00
  at $F999
  bcc @out
  at $F99B
  cmp #$1680
  at $F99E
  bcc @in
@out:
  at $F9A0
  sep #$20
  .a8
  lda #$04
  sta $01
  at $F9A6
  rts
@in:
  at $F9A7
  sep #$20
  at $F9A9
  jsr Slot21Rows
  at $F9AC
  rts

; the row table at $0952 from the object's X and the camera
  at $F9AD
Slot21Rows:
  rep #$30
  .a16
  .i16
  lda $05
  clc
  adc #$FFFF
  sta $05
  tay
  at $F9B8
  lda a:$1E5D
  sec
  sbc #$0B00
  lsr a
  sta a:$00BD
  sta a:$0002
  sta a:$0962
  at $F9C9
.repeat 3, k
  tya
  lsr a
  tay
  clc
  adc a:$0002
  sta a:$0953 + 5 * k
.endrepeat
  at $F9E7
  lda a:$1E60
  sec
  sbc #$0400
  sta a:$0000
  clc
  adc #$FE58
  sta a:$0964
  at $F9F8
  lda a:$0000
  lsr a
  lsr a
  lsr a
  lsr a
  sta a:$0000
  lsr a
  sta a:$0002
  at $FA06
  lda a:$0000
  sta a:$0955
  clc
  adc a:$0000
  sta a:$095A
  clc
  adc a:$0000
  sta a:$095F
  at $FA1A
  sep #$30
  .a8
  .i8
  lda #$20
  sec
  sbc a:$0000
  sta a:$0952
  sta a:$0957
  sta a:$095C
  at $FA2B
  lda #$01
  sta a:$0961
  stz a:$0966
  at $FA33
  rts

; take the first free slot of the table at $08D1 and fill it
  at $FA34
Slot21Take:
  ldx #$00
  at $FA36
@find:
  lda a:$08D1,x
  beq @found
  at $FA3B
  txa
  clc
  adc #$07
  tax
  bra @find
@found:
  at $FA42
  stx $02
  lda #$03
  sta a:$08D2,x
  lda #$11
  sta a:$08D3,x
  lda #$02
  sta a:$08D4,x
  lda #$09
  sta a:$08D5,x
  lda #$00
  sta a:$08D6,x
  lda #$00
  sta a:$08D7,x
  at $FA62
  inc a:$08D1,x
  at $FA65
  rep #$20
  .a16
  stz a:$0955
  stz a:$095A
  stz a:$095F
  stz a:$0964
  at $FA73
  rts
